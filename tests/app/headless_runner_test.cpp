// Starting a headless run: the script must be a readable text file of sensible size.
#include "app/headless_runner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_app.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// Runs each path through the same options and compares the exit code and the entire output, so a
// refused script must print its one error line and nothing else.
TEST(HeadlessRunnerTest, AScriptThatIsNotARegularReadableFileIsAnError) {
  const fs::path dir = fs::temp_directory_path() / ("starvault-runner-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // runner reads it.
  std::ofstream(dir / "ok.qa") << "frames 1\nprint scene\n";
  // Creates the empty file that resize_file needs to exist.
  std::ofstream(dir / "huge.qa");
  // 64u << 20 is 67108864 bytes, sixteen times the limit of 4194304 named in the error.
  fs::resize_file(dir / "huge.qa", 64u << 20);  // sparse: cheap to make, far too long to be a script
  struct Case {
    std::string path;
    int rc;
    std::string output;
  };
  const std::vector<Case> cases = {
      {(dir / "ok.qa").string(), 0, "scene=EngineCheck\n"},
      {dir.string(), 1, "error: cannot read script " + dir.string() + ": not a regular file\n"},
      {"/dev/zero", 1, "error: cannot read script /dev/zero: not a regular file\n"},
      {(dir / "missing.qa").string(), 1, "error: cannot read script " + (dir / "missing.qa").string() + ": no such file\n"},
      {(dir / "huge.qa").string(), 1,
       "error: cannot read script " + (dir / "huge.qa").string() + ": larger than 4194304 bytes\n"},
  };
  AppOptions options;
  options.memoryStore = true;
  options.echoLog = false;
  options.seed = 1;
  // The user folder lies inside the temporary one, so the final remove_all takes it away too.
  options.userDir = dir / "user";
  options.startScene = "EngineCheck";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::ostringstream out;
    EXPECT_EQ(RunHeadless(options, c.path, out), c.rc);
    EXPECT_EQ(out.str(), c.output);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv
