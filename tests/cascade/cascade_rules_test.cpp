/*
 * Checks that a cascading machine's JSON file becomes playable rules, that an unplayable file
 * leaves an error naming the key at fault, and that a file which cannot be opened or parsed yields
 * no rules. The tests begin with one good document, used as it is, trimmed or broken by a single
 * edit. Reading and checking share one DataReader, so whatever either step reports lands in the
 * same DataErrors list for the test to inspect.
 */
#include "cascade/cascade_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sv {
namespace {

// A playable machine file: two symbols and one line; `edit` breaks it.
nlohmann::json GoodMachine() {
  return nlohmann::json::parse(R"({
    "maxBet": 1, "betAmounts": [1, 2], "payoutOrder": "fromRight",
    "iconInfo": [
      {"iconType": "Normal", "frequency": "Common", "xTwo": 0, "xThree": 1, "xFour": 2, "xFive": 3},
      {"iconType": "Wild", "frequency": "Rare", "xTwo": 0, "xThree": 0, "xFour": 0, "xFive": 0}],
    "linesInfo": {"lineInfo": [{"LineNumbers": {"firstReel": "Top", "secondReel": "Middle",
      "thirdReel": "Bottom", "forthReel": "Middle", "fifthReel": "Top"}}]}})");
}

TEST(CascadeRulesTest, ReadsTheMachineFile) {
  const nlohmann::json data = GoodMachine();
  DataErrors errors;
  const DataReader reader(data, "m.json", "", &errors);
  const CascadeRules rules = ReadCascadeRules(reader);
  EXPECT_TRUE(CheckCascadeRules(rules, reader));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(rules.symbols.types, (std::vector<int32_t>{kGridNormal, kGridWild}));
  EXPECT_EQ(rules.symbols.frequencies, (std::vector<int>{1, 3}));
  // The four pays are kept in the order two, three, four and five in a line, so a run of n matches
  // is looked up at index n - 2.
  EXPECT_EQ(rules.symbols.pays[0], (std::array<float, 4>{0, 1, 2, 3}));
  ASSERT_EQ(rules.lines.size(), 1u);
  EXPECT_EQ(rules.lines[0], (GridLineRows{0, 1, 2, 1, 0}));
  EXPECT_TRUE(rules.fromRight);
  EXPECT_EQ(rules.maxBet, 1);
}

TEST(CascadeRulesTest, AFileWithoutABetTableGetsTheEighteenDefaultBets) {
  nlohmann::json data = GoodMachine();
  data.erase("betAmounts");
  data.erase("maxBet");
  DataErrors errors;
  const CascadeRules rules = ReadCascadeRules(DataReader(data, "m.json", "", &errors));
  // maxBet is an index into the bets, not a count: 18 bets have the indices 0 to 17.
  ASSERT_EQ(rules.betAmounts.size(), 18u);
  EXPECT_FLOAT_EQ(rules.betAmounts[3], 1);
  EXPECT_FLOAT_EQ(rules.betAmounts[17], 1000);
  EXPECT_EQ(rules.maxBet, 17);
}

TEST(CascadeRulesTest, UnplayableFilesAreNamedByKey) {
  const struct {
    const char* name;
    void (*edit)(nlohmann::json&);
    const char* key;
  } cases[] = {
      {"one symbol", [](nlohmann::json& d) { d["iconInfo"].erase(1); }, "iconInfo"},
      {"no lines", [](nlohmann::json& d) { d["linesInfo"]["lineInfo"] = nlohmann::json::array(); },
       "linesInfo.lineInfo"},
      {"a row outside 0-2", [](nlohmann::json& d) { d["linesInfo"]["lineInfo"][0]["LineNumbers"]["thirdReel"] = "Below"; },
       "thirdReel"},
      {"a negative pay", [](nlohmann::json& d) { d["iconInfo"][0]["xFour"] = -2; }, "iconInfo[0].xFour"},
      {"a bet table shorter than maxBet + 1", [](nlohmann::json& d) { d["maxBet"] = 2; }, "betAmounts"},
      {"a bet of 0", [](nlohmann::json& d) { d["betAmounts"][0] = 0; }, "betAmounts[0]"},
  };
  for (const auto& c : cases) {
    nlohmann::json data = GoodMachine();
    c.edit(data);
    DataErrors errors;
    const DataReader reader(data, "m.json", "", &errors);
    // The result is dropped on purpose, since a fault may be reported by the read or by the check
    // and either is accepted.
    CheckCascadeRules(ReadCascadeRules(reader), reader);
    // An assertion that stops the test, because the message below calls front(), which needs at
    // least one error.
    ASSERT_FALSE(errors.empty()) << c.name;
    bool named = false;
    for (const DataError& e : errors.all()) named = named || e.key.find(c.key) != std::string::npos;
    EXPECT_TRUE(named) << c.name << ": " << errors.all().front().ToString();
  }
}

TEST(CascadeRulesTest, LoadingAMissingOrBrokenFileGivesNoRules) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "cascade_rules_test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(dir / "broken.json") << "{ not json";
  std::ofstream(dir / "good.json") << GoodMachine().dump();
  for (const char* file : {"missing.json", "broken.json"}) {
    DataErrors errors;
    EXPECT_FALSE(LoadCascadeRules(dir / file, file, errors)) << file;
    EXPECT_FALSE(errors.empty()) << file;
  }
  DataErrors errors;
  EXPECT_TRUE(LoadCascadeRules(dir / "good.json", "good.json", errors));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sv
