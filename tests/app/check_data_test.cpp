// `starvault --check-data`: the shipped data is clean; damaged data is named by file, key and value.
#include "app/check_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data_copy.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

using test::DataCopy;

// Checks the shipped folder in place, since nothing is changed. This is the baseline for the other
// tests: with no problems in the original, what they find comes from their own damage.
TEST(CheckDataTest, TheShippedDataHasNoProblems) {
  std::ostringstream out;
  EXPECT_EQ(CheckData(STARVAULT_DATA_DIR, out), 0) << out.str();
}

// Puts three different mistakes into three objects of one scene, so the check passes only if it
// goes on after the first problem it meets.
TEST(CheckDataTest, WrongTypesMissingAndUnknownKeysAreNamed) {
  DataCopy data;
  data.Edit("scenes/engine_check.json", [](nlohmann::json& j) {
    j["objects"][0]["components"][0]["orthographicSize"] = "big";  // wrong type
    j["objects"][1]["colour"] = "#ffffff";                         // unknown key
    j["objects"][2].erase("name");                                 // missing key
  });
  std::ostringstream out;
  const int problems = CheckData(data.root, out);
  const std::string report = out.str();
  // A lower bound: further reports caused by the same damage do not fail the test, while the
  // searches below pin down the three that matter.
  EXPECT_GE(problems, 3) << report;
  EXPECT_NE(report.find("data/scenes/engine_check.json: objects[0].components[0].orthographicSize = \"big\": expected a number"),
            std::string::npos) << report;
  EXPECT_NE(report.find("objects[1].colour = \"#ffffff\": unknown key"), std::string::npos) << report;
  EXPECT_NE(report.find("objects[2].name: missing key"), std::string::npos) << report;
}

TEST(CheckDataTest, TheWheelsSetupAndSkinFoldersAreChecked) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(nlohmann::json&)> damage;
    const char* report;
  };
  // Erasing index 3 removes one element and moves the later ones down, leaving 15 entries. The
  // skin case erases a key by name instead, which leaves 4 sprites under that prefix.
  const std::vector<Case> cases = {
      {"a short setup", "wheel/FortuneWheelSetup.json", [](nlohmann::json& j) { j["rewarItem"].erase(3); },
       "data/wheel/FortuneWheelSetup.json: rewarItem = 15 entries"},
      {"a negative quantity", "wheel/FortuneWheelSetup.json",
       [](nlohmann::json& j) { j["rewarItem"][7]["rewardQuantity"] = -1; },
       "data/wheel/FortuneWheelSetup.json: rewarItem[7].rewardQuantity = -1"},
      {"a skin folder short of a theme", "art/sprites.json", [](nlohmann::json& j) { j.erase("Skins/Border/theme5"); },
       "data/art/sprites.json: Skins/Border/ = 4 sprites"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataCopy data;
    data.Edit(c.file, c.damage);
    std::ostringstream out;
    EXPECT_GE(CheckData(data.root, out), 1);
    EXPECT_NE(out.str().find(c.report), std::string::npos) << out.str();
  }
}

// Tests the built program through the shell. The first run uses the default data and must exit
// with 0, which shows that the 1 of the second run comes from the added key. `std::system` returns
// a wait status, so WEXITSTATUS is needed to get the exit code.
TEST(CheckDataTest, TheCommandExitsWithOneOnProblems) {
  DataCopy data;
  data.Edit("scenes/engine_check.json", [](nlohmann::json& j) { j["objects"][0]["typo"] = 1; });
  const std::string base = std::string(STARVAULT_BINARY) + " --check-data > /dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(base.c_str())), 0);
  const std::string broken = std::string(STARVAULT_BINARY) + " --check-data --game-data " + data.root.string() + " > /dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(broken.c_str())), 1);
}

TEST(CheckDataTest, ASceneFileThatCannotBeReadIsNamed) {
  struct Case {
    const char* name;
    std::string content;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"empty", "", "not valid JSON: line 1, column 1: syntax error while parsing value - unexpected end of input"},
      {"garbage", "garbage", "not valid JSON: line 1, column 1: syntax error while parsing value - invalid literal"},
      {"a list nested 200,000 deep", std::string(200000, '[') + std::string(200000, ']'),
       "not valid JSON: line 1, column 65: nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataCopy data;
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // CheckData reads it.
    std::ofstream(data.root / "scenes" / "reelhaven.json") << c.content;
    std::ostringstream out;
    EXPECT_GE(CheckData(data.root, out), 1);
    // For a file that does not parse, the expected line starts with the full path on disk, not
    // with "data/" as in the tests above.
    const std::string line = (data.root / "scenes" / "reelhaven.json").string() + ": " + c.problem;
    EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
  }
  // The copies made in the loop are gone by now. That matters because the folder's name depends
  // only on the process ID, so two live copies would share one folder.
  DataCopy data;
  fs::remove(data.root / "scenes" / "reelhaven.json");
  std::ostringstream out;
  EXPECT_GE(CheckData(data.root, out), 1);
  EXPECT_NE(out.str().find("reelhaven.json: file missing or unreadable"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace sv
