// The program's answers to mistakes on its command line: usage errors exit 2 with the message on
// stderr, a data folder that cannot be used stops the start with 1, an unknown start scene stops a
// headless run, and a script's errors go to stderr.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "program_run.h"

#include "starvault_version.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::RunStarvault;

// Gives each test a private folder with two scripts, a plain file and a looping link, and removes
// it afterwards. The process ID in its name keeps test programs that run at the same time apart.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("starvault-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "ok.qa") << "print scene\n";
    std::ofstream(dir_ / "bad.qa") << "print scene\nbogus\n";
    std::ofstream(dir_ / "a-file") << "not a folder";
    // The link's target is its own name, so resolving any path through it fails with "Too many
    // levels of symbolic links".
    fs::create_directory_symlink("loop", dir_ / "loop");
  }
  // `remove_all` deletes a link without following it, so the loop does no harm here.
  void TearDown() override { fs::remove_all(dir_); }
  // Only builds a path and does not ask whether it exists, so it also serves for `missing.qa`. An
  // empty name gives the folder with a trailing separator, ready for a name to be appended.
  std::string Script(const char* name) const { return (dir_ / name).string(); }
  // Starts with a space so that it can be added straight after other arguments.
  std::string Data() const { return " --data-dir " + (dir_ / "user").string(); }
  fs::path dir_;
};

TEST_F(CommandLineTest, MistakesExitWithTheirCodeAndTheMessageOnStderr) {
  struct Case {
    std::string args;
    int rc;
    std::string stderrHas;  // "" when stderr must stay empty
    std::string stdoutIs;
  };
  // The greatest seed is 2^64 - 1: the last case accepts it, and the value one higher is refused.
  // With `bad.qa` the first line still runs, so its output is expected on stdout although the exit
  // code is 2. The name of 300 letters is longer than the 255 bytes that common file systems allow
  // for one name.
  const std::vector<Case> cases = {
      {"--no-such-flag", 2, "error: The following argument was not expected: --no-such-flag", ""},
      {"--seed", 2, "error: --seed: 1 required TEXT missing", ""},
      {"--seed many", 2, "error: --seed takes a whole number from 0 to 18446744073709551615, not \"many\"", ""},
      {"--headless", 2, "--headless needs --script FILE", ""},
      {"--headless --scene Nowhere --script " + Script("ok.qa") + Data(), 2, "error: no scene named Nowhere", ""},
      {"--headless --scene EngineCheck --script " + Script("ok.qa") + Data(), 0, "", "scene=EngineCheck\n"},
      {"--headless --scene EngineCheck --script " + Script("bad.qa") + Data(), 2,
       "error: line 2: unknown command bogus", "scene=EngineCheck\n"},
      {"--headless --script " + Script("missing.qa") + Data(), 1, "error: cannot read script", ""},
      {"--headless --scene EngineCheck --script " + Script("ok.qa") + " --data-dir " + Script("a-file"), 1,
       "error: cannot use the data folder " + Script("a-file"), ""},
      {"--headless --scene EngineCheck --script " + Script("ok.qa") + " --data-dir " + Script("a-file") + "/below", 1,
       "error: cannot use the data folder", ""},
      // Folders the system refuses to look into, as it refuses a folder without the right to enter.
      {"--headless --scene EngineCheck --script " + Script("ok.qa") + " --data-dir " + Script("loop") + "/below", 1,
       "error: cannot use the data folder " + Script("loop") + "/below: Too many levels of symbolic links", ""},
      {"--headless --scene EngineCheck --script " + Script("ok.qa") + " --data-dir " + Script("") + std::string(300, 'n'),
       1, "error: cannot use the data folder " + Script("") + std::string(300, 'n') + ": File name too long", ""},
      {"--script " + Script("ok.qa") + Data(), 2, "error: --script runs only with --headless", ""},
      {"--seed -1", 2, "error: --seed takes a whole number from 0 to 18446744073709551615, not \"-1\"", ""},
      {"--seed 18446744073709551616", 2, "not \"18446744073709551616\"", ""},
      {"--seed 1e23", 2, "not \"1e23\"", ""},
      {"--seed ''", 2, "not \"\"", ""},
      {"--seed ' 7'", 2, "not \" 7\"", ""},
      {"--headless --seed 18446744073709551615 --scene EngineCheck --script " + Script("ok.qa") + Data(), 0, "",
       "scene=EngineCheck\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome o = RunStarvault(c.args, dir_);
    EXPECT_EQ(o.rc, c.rc);
    // With no message expected, only the text "error: " is ruled out; other output on stderr
    // passes.
    if (c.stderrHas.empty()) EXPECT_EQ(o.err.find("error: "), std::string::npos) << o.err;
    else EXPECT_NE(o.err.find(c.stderrHas), std::string::npos) << o.err;
    // Compared as a whole, so any extra line on stdout fails the case.
    EXPECT_EQ(o.out, c.stdoutIs);
  }
}

TEST_F(CommandLineTest, HelpAndVersionPrintToStdoutAndExitZero) {
  for (const char* args : {"--help", "--version"}) {
    SCOPED_TRACE(args);
    const Outcome o = RunStarvault(args, dir_);
    EXPECT_EQ(o.rc, 0);
    EXPECT_FALSE(o.out.empty());
  }
  // The version line is compared exactly, while the help text above only has to be there.
  EXPECT_EQ(RunStarvault("--version", dir_).out, std::string("starvault ") + kStarvaultVersion + "\n");
}

}  // namespace
}  // namespace sv
