/*
 * Reads the shipped machine file and altered copies of it, and checks both the parsed math and the
 * error text. The altered copies are changed as JSON, dumped to a string and handed to the parser
 * under a made-up file name, so nothing is written to disk. A load yields either the math or an
 * error that begins with the file's name.
 */
#include "math/machine_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace sv {
namespace {

// Parses the file anew on each call, so a test can change its copy without touching another's.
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
  EXPECT_EQ(m.lineNumbers[3], (std::array<int32_t, 3>{0, 4, 8}));  // top, middle, bottom
  EXPECT_EQ(m.picks, 3);
  EXPECT_EQ(m.maxBet, 3);
  EXPECT_FALSE(m.bonusFactors.empty());
  EXPECT_NEAR(m.blankProbability, 0.4995, 1e-4);
}

TEST(MachineLoaderTest, WithoutABonusTypeTheBonusSymbolIsZero) {
  nlohmann::json j = ShippedJson();
  // With no icon left of the bonus type, ID 0 is also a valid symbol index, so hasBonusSymbol is
  // what tells the two cases apart.
  for (auto& icon : j["iconInfo"]) icon["iconType"] = "Normal";
  const MachineLoad load = ParseThreeReelMath(j.dump(), "test.json", "test", DefaultDataDir());
  ASSERT_TRUE(load.math) << load.error;
  EXPECT_EQ(load.math->bonusIconID, 0);
  EXPECT_FALSE(load.math->hasBonusSymbol);
}

// Broken files are a table in tests/app/broken_machine_file_test.cpp, through --check-data too.
TEST(MachineLoaderTest, EveryProblemOfAFileIsNamed) {
  nlohmann::json j = ShippedJson();
  j["iconInfo"][3]["frequency"] = "Often";
  j["bonus"]["picks"] = 99;
  const MachineLoad load = ParseThreeReelMath(j.dump(), "test.json", "test", DefaultDataDir());
  EXPECT_FALSE(load.math);
  EXPECT_NE(load.error.find("test.json: iconInfo[3].frequency = \"Often\": expected one of"), std::string::npos)
      << load.error;
  // The leading newline shows that the second problem starts a line of its own after the first, so
  // parsing did not stop at the bad frequency.
  EXPECT_NE(load.error.find("\ntest.json: bonus.picks = 99: above the greatest value 64"), std::string::npos)
      << load.error;
}

TEST(MachineLoaderTest, UnreadableAndMalformedFiles) {
  const MachineLoad missing = LoadThreeReelMath("/nonexistent/machines/x.json", "x");
  EXPECT_EQ(missing.error, "/nonexistent/machines/x.json: cannot be read");
  const MachineLoad broken = ParseThreeReelMath("{\"iconInfo\": [", "broken.json", "broken", DefaultDataDir());
  // The text is 14 characters long, so the parser meets its end at column 15. rfind from position
  // 0 tests the start of the message and leaves the JSON library's own wording open.
  EXPECT_EQ(broken.error.rfind("broken.json: not valid JSON: line 1, column 15: ", 0), 0u) << broken.error;
}

}  // namespace
}  // namespace sv
