// The game folders include no library header outside the standard ones and no header of app/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layers/include_rules.h"

namespace sv::test {
namespace {

// src/ of the source tree (the build's data folder sits beside it).
std::filesystem::path SourceRoot() { return std::filesystem::path(STARVAULT_DATA_DIR).parent_path() / "src"; }

// The extension is the last suffix with its dot, compared case-sensitively: "a.test.cpp" counts,
// "a.H" doesn't.
bool IsSourceFile(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

// Checks the rule on single lines first, since the scan of the tree below can be no better than
// the rule it applies.
TEST(GameIncludesTest, TheRuleTellsLibraryAndFrontEndHeadersFromAllowedOnes) {
  struct Case {
    const char* line;
    bool forbidden;
  };
  // The allowed rows include two libraries, nlohmann and fmt, as well as odd spacing and a
  // commented-out include. Among the forbidden, quotes don't excuse a library header, and a path
  // under a game folder that names no existing header is refused too.
  const Case cases[] = {
      {"#include <string>", false},
      {"#include <cstdint>", false},
      {"#include <math.h>", false},
      {"#include <unistd.h>", false},
      {"#include <nlohmann/json.hpp>", false},
      {"#include <fmt/format.h>", false},
      {"#include \"platform/engine.h\"", false},
      {"#include \"slot/ridod_ezora.h\"", false},
      {"  #  include \"profile/user_data.h\"  // comment", false},
      {"// #include <SDL.h> in a comment", false},
      {"int x = 0;", false},
      {"#include <SDL.h>", true},
      {"#include <SDL2/SDL_events.h>", true},
      {"#include <imgui.h>", true},
      {"#include \"imgui.h\"", true},
      {"#include <box2d/box2d.h>", true},
      {"#include <btBulletDynamicsCommon.h>", true},
      {"#include <LinearMath/btVector3.h>", true},
      {"#include <sqlite3.h>", true},
      {"#include <curl/curl.h>", true},
      {"#include <httplib.h>", true},
      {"#include <hiredis/hiredis.h>", true},
      {"#include <CLI/CLI.hpp>", true},
      {"# include <gtest/gtest.h>", true},
      {"#include \"app/game_app.h\"", true},
      {"#include \"app/qa_script.h\"", true},
      {"#include \"server/game_server.h\"", true},
      {"#include \"platform/no_such_header.h\"", true},
  };
  // The rule returns a reason when it forbids a line and nothing otherwise, so having a value is
  // the verdict.
  for (const Case& c : cases)
    EXPECT_EQ(ForbiddenInclude(c.line, SourceRoot()).has_value(), c.forbidden) << c.line;
}

// Walks each game folder at any depth and gathers every offending line before reporting, so one
// run shows them all.
TEST(GameIncludesTest, NoFileOfAGameFolderIncludesALibraryHeaderOrTheFrontEnd) {
  const std::filesystem::path root = SourceRoot();
  // Stops here on a wrong root, where the directory iterator would otherwise throw.
  ASSERT_TRUE(std::filesystem::is_directory(root / "platform")) << root;
  std::vector<std::string> found;
  int files = 0;
  for (const auto& folder : std::filesystem::directory_iterator(root)) {
    if (!folder.is_directory() || !IsGameFolder(folder.path().filename().string())) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (!entry.is_regular_file() || !IsSourceFile(entry.path())) continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      // Lines count from 1, so a problem reads like "platform/x.h:12: reason".
      for (int number = 1; std::getline(in, line); ++number)
        if (auto why = ForbiddenInclude(line, root))
          found.push_back(std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " + *why);
    }
  }
  // Guards against an empty pass: if no folder matched, nothing would be scanned and `found` would
  // be empty as well.
  EXPECT_GT(files, 100) << "the game folders were not found under " << root;
  for (const std::string& problem : found) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace sv::test
