/*
 * Tests reading a machine's JSON into ThreeReelMath, from a file with LoadThreeReelMath or from
 * text with ParseThreeReelMath. Either way the result holds the math or an error text. Most
 * failure cases start from the shipped machine and spoil one value, so the error can only come
 * from that edit.
 */
#include "math/machine_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace sv {
namespace {

// Reads the file anew on each call, so a caller may edit the result without touching another case.
nlohmann::json ShippedJson() {
  std::ifstream in(MachineFile(DefaultDataDir(), "reelhaven"));
  return nlohmann::json::parse(in);
}

TEST(MachineLoaderTest, ReadsTheShippedMachine) {
  const MachineLoad load = LoadThreeReelMath(MachineFile(DefaultDataDir(), "reelhaven"), "reelhaven");
  ASSERT_TRUE(load.math) << load.error;
  const ThreeReelMath& m = *load.math;
  EXPECT_EQ(m.name, "reelhaven");
  EXPECT_EQ(m.frequencies.size(), 13u);
  EXPECT_EQ(m.symbolNames[10], "Bell");
  EXPECT_EQ(m.bonusIconID, 11);
  EXPECT_TRUE(m.hasBonusSymbol);
  ASSERT_EQ(m.lineNumbers.size(), 9u);
  EXPECT_EQ(m.lineNumbers[0], (std::array<int32_t, 3>{1, 4, 7}));  // middle row
  // Cells are numbered down each reel, three to a reel: cell = 3 * reel + row. Here 0 is the top
  // of reel 0, 4 = 3 + 1 the middle of reel 1, and 8 = 6 + 2 the bottom of reel 2.
  EXPECT_EQ(m.lineNumbers[3], (std::array<int32_t, 3>{0, 4, 8}));  // top, middle, bottom
  EXPECT_EQ(m.picks, 3);
  EXPECT_EQ(m.maxBet, 3);
  EXPECT_FALSE(m.bonusFactors.empty());
  EXPECT_NEAR(m.blankProbability, 0.4995, 1e-4);
}

TEST(MachineLoaderTest, WithoutABonusTypeTheBonusSymbolIsZero) {
  nlohmann::json j = ShippedJson();
  for (auto& icon : j["iconInfo"]) icon["iconType"] = "Normal";
  const MachineLoad load = ParseThreeReelMath(j.dump(), "test.json", "test");
  ASSERT_TRUE(load.math) << load.error;
  // Zero is also the id of the first symbol, so only hasBonusSymbol tells whether there is a bonus
  // symbol at all.
  EXPECT_EQ(load.math->bonusIconID, 0);
  EXPECT_FALSE(load.math->hasBonusSymbol);
}

TEST(MachineLoaderTest, ErrorsNameFileKeyAndValue) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*edit)(nlohmann::json&);
    const char* message;  // expected within the error, after "test.json: "
  };
  const Case cases[] = {
      {"unknown frequency", [](nlohmann::json& j) { j["iconInfo"][3]["frequency"] = "Often"; },
       "iconInfo[3].frequency: must be one of MostCommon, Common, LessCommon or Rare (value \"Often\")"},
      {"frequency as a number", [](nlohmann::json& j) { j["iconInfo"][0]["frequency"] = 2; },
       "iconInfo[0].frequency: must be one of"},
      {"missing icon type", [](nlohmann::json& j) { j["iconInfo"][1].erase("iconType"); },
       "iconInfo[1].iconType: missing"},
      {"no symbols", [](nlohmann::json& j) { j["iconInfo"] = nlohmann::json::array(); },
       "iconInfo: must be a list of 1 to 64 entries"},
      {"unknown row", [](nlohmann::json& j) { j["linesInfo"]["lineInfo"][2]["LineNumbers"]["thirdReel"] = "Up"; },
       "linesInfo.lineInfo[2].LineNumbers.thirdReel: must be one of Top, Middle or Bottom (value \"Up\")"},
      {"missing lines", [](nlohmann::json& j) { j.erase("linesInfo"); }, "linesInfo: missing"},
      {"too many lines",
       [](nlohmann::json& j) {
         // Copies of a valid line leave the count as the only error: the shipped 9 plus 30 make
         // 39, above the limit of 32.
         for (int i = 0; i < 30; ++i) j["linesInfo"]["lineInfo"].push_back(j["linesInfo"]["lineInfo"][0]);
       },
       "linesInfo.lineInfo: must be a list of 1 to 32 entries"},
      {"negative prize", [](nlohmann::json& j) { j["bonus"]["winningAmounts"][4] = -1; },
       "bonus.winningAmounts[4]: must be a number of at least 0 (value -1)"},
      {"more picks than chests", [](nlohmann::json& j) { j["bonus"]["picks"] = 10; },
       "bonus.picks: must be a whole number from 1 to 9 (value 10)"},
      {"bet table too short", [](nlohmann::json& j) { j["maxBet"] = 4; },
       "maxBet: must be a whole number from 1 to 3 (value 4)"},
  };
  for (const Case& c : cases) {
    nlohmann::json j = ShippedJson();
    c.edit(j);
    const MachineLoad load = ParseThreeReelMath(j.dump(), "test.json", "test");
    EXPECT_FALSE(load.math) << c.name;
    // Looks for the message inside the error, since some expected texts give only its beginning,
    // such as the one for a frequency written as a number.
    EXPECT_NE(load.error.find(std::string("test.json: ") + c.message), std::string::npos)
        << c.name << ": " << load.error;
  }
}

TEST(MachineLoaderTest, UnreadableAndMalformedFiles) {
  const MachineLoad missing = LoadThreeReelMath("/nonexistent/machines/x.json", "x");
  EXPECT_EQ(missing.error, "/nonexistent/machines/x.json: cannot be read");
  const MachineLoad broken = ParseThreeReelMath("{\"iconInfo\": [", "broken.json", "broken");
  // rfind with position 0 matches only at the start, so this is a prefix test; the rest of the
  // message is left open.
  EXPECT_EQ(broken.error.rfind("broken.json: not valid JSON", 0), 0u) << broken.error;
}

}  // namespace
}  // namespace sv
