// `starvault --check-data`: the shipped data is clean; damaged data is named by file, key and value.
#include "app/check_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sv {
namespace {

namespace fs = std::filesystem;

// A private copy of the shipped data that a test may damage; the destructor deletes it. The folder
// name depends only on the process ID, so two copies must not be alive at once in one process: the
// second constructor would wipe the first one's files.
struct DataCopy {
  fs::path root;
  DataCopy() {
    root = fs::temp_directory_path() / ("starvault-check-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process ID may have left, since the copy below
    // fails on files that already exist.
    fs::remove_all(root);
    fs::copy(STARVAULT_DATA_DIR, root, fs::copy_options::recursive);
  }
  ~DataCopy() { fs::remove_all(root); }
  // Parses the file, lets the callback change it and writes it back. The input stream is a
  // temporary that closes at the end of its statement, before the same file is opened for writing
  // and truncated. A file that is not valid JSON makes the parse throw.
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
    nlohmann::json j;
    std::ifstream(root / file) >> j;
    edit(j);
    std::ofstream(root / file) << j.dump(2);
  }
};

TEST(CheckDataTest, TheShippedDataHasNoProblems) {
  std::ostringstream out;
  EXPECT_EQ(CheckData(STARVAULT_DATA_DIR, out), 0) << out.str();
}

TEST(CheckDataTest, WrongTypesMissingAndUnknownKeysAreNamed) {
  DataCopy data;
  // Each damage hits a different object, so the reports can be told apart by index. The indices
  // follow the order of objects in the shipped scene, so reordering that file can affect this
  // test.
  data.Edit("scenes/engine_check.json", [](nlohmann::json& j) {
    j["objects"][0]["components"][0]["orthographicSize"] = "big";  // wrong type
    j["objects"][1]["colour"] = "#ffffff";                         // unknown key
    j["objects"][2].erase("name");                                 // missing key
  });
  std::ostringstream out;
  const int problems = CheckData(data.root, out);
  const std::string report = out.str();
  // A lower bound, because one damaged value may lead to more than one finding; the three searches
  // below check the findings that matter.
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
  // The reported numbers come from the shipped data: erasing one of 16 rewards leaves 15, and
  // erasing one of five border themes leaves 4 sprites. Changing those totals in the data means
  // changing these texts.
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
    // A new copy for each case, so one case's damage cannot show up in the next report.
    DataCopy data;
    data.Edit(c.file, c.damage);
    std::ostringstream out;
    EXPECT_GE(CheckData(data.root, out), 1);
    // The expected text is only the start of a report line, so the wording after it may change
    // freely.
    EXPECT_NE(out.str().find(c.report), std::string::npos) << out.str();
  }
}

TEST(CheckDataTest, TheCommandExitsWithOneOnProblems) {
  DataCopy data;
  data.Edit("scenes/engine_check.json", [](nlohmann::json& j) { j["objects"][0]["typo"] = 1; });
  const std::string base = std::string(STARVAULT_BINARY) + " --check-data > /dev/null 2>&1";
  // std::system returns a wait status, and WEXITSTATUS takes the program's exit code out of it.
  // This first run on undamaged data shows that the 1 below comes from the added key.
  EXPECT_EQ(WEXITSTATUS(std::system(base.c_str())), 0);
  const std::string broken = std::string(STARVAULT_BINARY) + " --check-data --game-data " + data.root.string() + " > /dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(broken.c_str())), 1);
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

// Each case breaks one rule of the machine file. The strip length must lie in 1 to 200, so 0 and
// 1000000 fall on either side, and a removed key is reported as missing rather than as a value
// that is too small. The symbol list needs 11 to 16 entries, so both an empty list and a single
// symbol are refused.
TEST(CheckDataTest, AMachineThatCannotBePlayedIsNamedByFileKeyAndValue) {
  using Json = nlohmann::json;
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    std::string expected;  // a line of the report
  };
  // Reports name the file by its place under data/, not by the temporary folder that holds the
  // copy.
  const std::string file = "data/machines/reelhaven.json: ";
  const std::vector<Case> cases = {
      {"strip length missing", [](Json& j) { j.erase("iconsPerReel"); }, file + "iconsPerReel: missing key"},
      {"strip length 0", [](Json& j) { j["iconsPerReel"] = 0; }, file + "iconsPerReel = 0: below the least value 1"},
      {"strip length -5", [](Json& j) { j["iconsPerReel"] = -5; }, file + "iconsPerReel = -5: below the least value 1"},
      {"strip length 1e6", [](Json& j) { j["iconsPerReel"] = 1000000; },
       file + "iconsPerReel = 1000000: above the greatest value 200"},
      {"strip length INT_MAX", [](Json& j) { j["iconsPerReel"] = 2147483647; },
       file + "iconsPerReel = 2147483647: above the greatest value 200"},
      {"no symbols", [](Json& j) { j["iconInfo"] = Json::array(); },
       file + "iconInfo = [0 entries]: needs 11 to 16 symbols (IDs 0 to 10 each have a role in the paytable)"},
      {"one symbol", [](Json& j) { j["iconInfo"] = Json::array({j["iconInfo"][0]}); },
       file + "iconInfo = [1 entry]: needs 11 to 16 symbols (IDs 0 to 10 each have a role in the paytable)"},
      {"no paylines", [](Json& j) { j["linesInfo"]["lineInfo"] = Json::array(); },
       file + "linesInfo.lineInfo = [0 entries]: needs at least one payline"},
      {"highest bet 0", [](Json& j) { j["maxBet"] = 0; }, file + "maxBet = 0: below the least value 1"},
      {"no prize factors", [](Json& j) { j["bonus"]["winningAmounts"] = Json::array(); },
       file + "bonus.winningAmounts = [0 entries]: needs at least one prize factor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataCopy data;
    data.Edit("machines/reelhaven.json", c.edit);
    std::ostringstream out;
    EXPECT_GE(CheckData(data.root, out), 1);
    // The added line break makes the match run to the end of the line; without it "least value 1"
    // would also match "least value 10".
    EXPECT_NE(out.str().find(c.expected + "\n"), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

TEST(CheckDataTest, ASceneFileThatCannotBeReadIsNamed) {
  struct Case {
    const char* name;
    std::string content;
    std::string problem;
  };
  // The nested list is well-formed JSON, so it is refused for not being an object, and the check
  // has to get through its depth without crashing. Empty and garbage files already fail in the
  // parser.
  const std::vector<Case> cases = {
      {"empty", "", "not valid JSON"},
      {"garbage", "garbage", "not valid JSON"},
      {"a list nested 200,000 deep", std::string(200000, '[') + std::string(200000, ']'), "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataCopy data;
    std::ofstream(data.root / "scenes" / "reelhaven.json") << c.content;
    std::ostringstream out;
    EXPECT_GE(CheckData(data.root, out), 1);
    // For a file that cannot be parsed the line begins with its real path in the copy, unlike the
    // data/ form used for bad values.
    const std::string line = (data.root / "scenes" / "reelhaven.json").string() + ": " + c.problem + "\n";
    EXPECT_NE(out.str().find(line), std::string::npos) << out.str();
  }
  // The copies made in the loop are gone by now, so this one can take the same folder name.
  DataCopy data;
  fs::remove(data.root / "scenes" / "reelhaven.json");
  std::ostringstream out;
  EXPECT_GE(CheckData(data.root, out), 1);
  EXPECT_NE(out.str().find("reelhaven.json: file missing or unreadable"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace sv
