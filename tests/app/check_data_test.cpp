// `starvault --check-data`: the shipped data is clean; damaged data is named by file, key and value.
#include "app/check_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace sv {
namespace {

namespace fs = std::filesystem;

struct DataCopy {
  fs::path root;
  DataCopy() {
    root = fs::temp_directory_path() / ("starvault-check-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::copy(STARVAULT_DATA_DIR, root, fs::copy_options::recursive);
  }
  ~DataCopy() { fs::remove_all(root); }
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
  data.Edit("scenes/engine_check.json", [](nlohmann::json& j) {
    j["objects"][0]["components"][0]["orthographicSize"] = "big";  // wrong type
    j["objects"][1]["colour"] = "#ffffff";                         // unknown key
    j["objects"][2].erase("name");                                 // missing key
  });
  std::ostringstream out;
  const int problems = CheckData(data.root, out);
  const std::string report = out.str();
  EXPECT_GE(problems, 3) << report;
  EXPECT_NE(report.find("data/scenes/engine_check.json: objects[0].components[0].orthographicSize = \"big\": expected a number"),
            std::string::npos) << report;
  EXPECT_NE(report.find("objects[1].colour = \"#ffffff\": unknown key"), std::string::npos) << report;
  EXPECT_NE(report.find("objects[2].name: missing key"), std::string::npos) << report;
}

TEST(CheckDataTest, TheCommandExitsWithOneOnProblems) {
  DataCopy data;
  data.Edit("scenes/engine_check.json", [](nlohmann::json& j) { j["objects"][0]["typo"] = 1; });
  const std::string base = std::string(STARVAULT_BINARY) + " --check-data > /dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(base.c_str())), 0);
  const std::string broken = std::string(STARVAULT_BINARY) + " --check-data --game-data " + data.root.string() + " > /dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(broken.c_str())), 1);
}

}  // namespace
}  // namespace sv
