/*
 * Pins down how a bar-separated server answer is taken apart. SplitFields makes the list of
 * fields, and the other parsers read numbers, networks to disable and key values from it.
 * CountryNeedsConsent takes the optional result of SplitFields directly, so an answer that could
 * not be split needs no separate check by the caller.
 */
#include "ads/settings_response.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

using Fields = std::vector<std::string>;

TEST(SettingsResponseTest, SplitsAtEveryBarKeepingEmptyFields) {
  EXPECT_EQ(SplitFields("ad|1||2\n"), (Fields{"ad", "1", "", "2\n"}));
  EXPECT_EQ(SplitFields("|"), (Fields{"", ""}));
  EXPECT_EQ(SplitFields("no bars here"), std::nullopt);
  EXPECT_EQ(SplitFields(""), std::nullopt);
  // One character over the limit gives nullopt, although the text is full of bars.
  EXPECT_EQ(SplitFields(std::string(kMaxSettingsAnswer, '|') + "|"), std::nullopt);
}

// The whole text must be a number that fits int32_t: 2147483647 passes, while 2147483648 is
// refused instead of wrapping.
TEST(SettingsResponseTest, DecimalIntegersOnly) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {{"2", 2},        {"-7", -7},        {"+3", 3},          {"0", 0},
               {"", {}},        {"2\n", {}},       {" 2", {}},         {"1.5", {}},
               {"0x2", {}},     {"2147483647", 2147483647},           {"2147483648", {}},
               {"-2147483649", {}}, {"+", {}},     {"abc", {}}};
  for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

// In {"ad", "2", "x", "3", "1"} field 1 gives 2 and field 2 stops the parse, so parsed is 1 and
// the valid 3 and 1 behind it are ignored.
TEST(SettingsResponseTest, SourceNumbersStopAtTheFirstFieldThatIsNotANumber) {
  const struct {
    Fields values;
    int parsed;
    std::array<int32_t, 4> numbers;
  } cases[] = {
      {{"ad", "2", "2", "3", "1"}, 4, {2, 2, 3, 1}},
      {{"ad", "9", "0", "2", "2"}, 4, {9, 0, 2, 2}},
      {{"ad", "2", "x", "3", "1"}, 1, {2, 0, 0, 0}},
      {{"ad", "2"}, 1, {2, 0, 0, 0}},
      {{"ad"}, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const SourceNumbers n = ParseSourceNumbers(c.values);
    EXPECT_EQ(n.parsed, c.parsed);
    for (int i = 0; i < n.parsed; ++i) EXPECT_EQ(n.numbers[i], c.numbers[i]);
  }
}

// The first "net" sits at index 5, its count at 6 and its names from 7. With a second "net" at 8
// the position is 8 and only "C" is named. A count of -3 is valid but names nothing; with no list
// the position is -1 and countValid stays true.
TEST(SettingsResponseTest, TheLastNetListNamesTheNetworksToDisable) {
  const struct {
    Fields values;
    int32_t position, count;
    bool countValid;
    Fields names;
  } cases[] = {
      {{"ad", "1", "1", "2", "2", "net", "2", "A", "B"}, 5, 2, true, {"A", "B"}},
      {{"ad", "1", "1", "2", "2", "net", "1", "A", "net", "1", "C"}, 8, 1, true, {"C"}},
      {{"ad", "1", "1", "2", "2", "net", "0", "A"}, 5, 0, true, {}},
      {{"ad", "1", "1", "2", "2", "net", "-3", "A"}, 5, -3, true, {}},
      {{"ad", "1", "1", "2", "2", "net", "5", "A"}, 5, 5, true, {"A"}},  // never past the end
      {{"ad", "1", "1", "2", "2", "net", "many", "A"}, 5, 0, false, {}},
      {{"ad", "1", "1", "2", "2", "net"}, 5, 0, false, {}},
      {{"ad", "1", "1", "2", "2"}, -1, 0, true, {}},
  };
  for (const auto& c : cases) {
    const DisabledNetworks d = FindDisabledNetworks(c.values);
    EXPECT_EQ(d.position, c.position);
    EXPECT_EQ(d.count, c.count);
    EXPECT_EQ(d.countValid, c.countValid);
    EXPECT_EQ(d.names, c.names);
  }
}

// The final admobAppId has no field after it, so it reads the same as admobInterstitial, which
// does not occur.
TEST(SettingsResponseTest, KeyFieldsTakeTheirLastValueAndAKeyWithoutValueIsAbsent) {
  const KeyFields keys = FindKeyFields({"ad", "keyFromServer", "no", "admobBanner", "b1", "keyFromServer", "yes",
                                        "admobBanner", "b2", "admobAppId"});
  EXPECT_EQ(keys.keyFromServer, "yes");
  EXPECT_EQ(keys.admobBanner, "b2");
  EXPECT_EQ(keys.admobAppId, std::nullopt);
  EXPECT_EQ(keys.admobInterstitial, std::nullopt);
}

// "1" holds no bar, so it splits to nullopt and does not ask; the extra field in "FR|1|x" changes
// nothing.
TEST(SettingsResponseTest, OnlyAFieldOneOfExactlyOneAsksForConsent) {
  const struct {
    const char* answer;
    bool ask;
  } cases[] = {{"1|1", true}, {"DE|0", false}, {"FR|1|x", true}, {"1", false},
               {"1| 1", false}, {"1|1\n", false}, {"|", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(CountryNeedsConsent(SplitFields(c.answer)), c.ask) << c.answer;
}

}  // namespace
}  // namespace sv
