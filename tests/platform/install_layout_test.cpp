/*
 * Checks where an installed program looks for its files: the folder with the game data, the path
 * of the running program itself and the server's default configuration. The data folder cases work
 * on made-up paths, while the other two tests read the real file system and so depend on the
 * machine and the build tree they run in.
 */
#include "platform/install_layout.h"

#include <gtest/gtest.h>

#include "server/server_options.h"

namespace sv {
namespace {

TEST(InstallLayoutTest, TheGameDataComesFromTheStrongestSourceGiven) {
  const struct {
    const char* name;
    GameDataChoice choice;
    const char* folder;
  } cases[] = {
      {"the flag wins", {"/opt/own", "/env/data", "/usr/bin/starvault"}, "/opt/own"},
      {"then the environment", {"", "/env/data", "/usr/bin/starvault"}, "/env/data"},
      {"else beside an installed program", {"", "", "/usr/bin/starvault"}, "/usr/share/starvault"},
      {"in a moved prefix", {"", "", "/tmp/moved/prefix/bin/starvault"}, "/tmp/moved/prefix/share/starvault"},
      {"in a build tree", {"", "", "/home/me/sv/build/src/starvault"}, "/home/me/sv/build/share/starvault"},
      {"a relative flag stays relative", {"data", "", "/usr/bin/starvault"}, "data"},
  };
  // With neither flag nor environment set, the folder comes from the program's path: the last two
  // parts give way to share/starvault, so /usr/bin/starvault leads to /usr/share/starvault.
  for (const auto& c : cases) EXPECT_EQ(FindGameData(c.choice), std::filesystem::path(c.folder)) << c.name;
}

TEST(InstallLayoutTest, TheRunningProgramIsThisTestProgram) {
  const std::filesystem::path program = RunningProgram();
  // The checks below mean little for a path that depends on the working directory, so the test
  // stops here.
  ASSERT_TRUE(program.is_absolute()) << program;
  EXPECT_TRUE(std::filesystem::is_regular_file(program)) << program;
  // The build tree has the layout of an install, so its data link is where an install's would be.
  EXPECT_TRUE(std::filesystem::is_regular_file(ShareFolderBeside(program, "starvault") / "settings.json"));
}

TEST(InstallLayoutTest, TheServerConfigurationIsTheInstalledDefaultUnlessAnOperatorsFileExists) {
  // The expectation follows the machine: a file under /etc wins over the one in the program's
  // prefix.
  const std::filesystem::path expected =
      std::filesystem::exists("/etc/starvault-server/config.json")
          ? std::filesystem::path("/etc/starvault-server/config.json")
          : std::filesystem::path("/srv/sv/share/starvault-server/config.json");
  EXPECT_EQ(server::DefaultServerConfig("/srv/sv/bin/starvault-server"), expected);
}

}  // namespace
}  // namespace sv
