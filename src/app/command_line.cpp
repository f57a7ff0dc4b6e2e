#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/check_data.h"
#include "app/game_app.h"
#include "app/headless_runner.h"
#include "app/program_environment.h"
#include "app/user_dir_check.h"
#include "app/user_dir_lock.h"
#include "app/window_main.h"
#include "flow/scene_list.h"
#include "math/rtp_command.h"
#include "math/sim_command.h"
#include "platform/install_layout.h"
#include "starvault_version.h"

namespace sv {

namespace {
// Kept apart from 1, which stands for data problems or an unusable player folder, so scripts can
// tell a mistyped command from a failed check.
constexpr int kUsageError = 2;

// Fills throwaway registries with the game's components and scenes, so a name can be checked
// before any GameApp exists.
bool IsGameScene(const std::string& name) {
  ComponentTypes types;
  SceneRegistry scenes;
  RegisterGameComponents(types);
  RegisterGameScenes(scenes, types);
  return scenes.Get(name) != nullptr;
}

// An unknown start scene stops a headless run (its script would test the wrong scene); the
// window warns and starts as usual. False when the run must stop.
bool AcceptStartScene(AppOptions& options, bool headless) {
  if (options.startScene.empty() || IsGameScene(options.startScene)) return true;
  if (headless) {
    std::cerr << "error: no scene named " << options.startScene << "\n";
    return false;
  }
  std::cerr << "warning: no scene named " << options.startScene << "; starting as usual\n";
  options.startScene.clear();
  return true;
}
// A seed is a whole number from 0 to 2^64-1 in plain digits. A sign, a fraction, an exponent, a
// wider number or nothing at all is refused rather than read as some number near it.
std::optional<uint64_t> ParseSeed(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The player's data folder, usable and held by this game alone; false (with an error line) when
// the game must not start on it.
bool TakeUserDir(const std::filesystem::path& dir, UserDirLock& lock) {
  std::string problem = UserDirProblem(dir);
  if (problem.empty()) problem = lock.Take(dir);
  if (problem.empty()) return true;
  std::cerr << "error: cannot use the data folder " << dir.string() << ": " << problem << "\n";
  return false;
}
}  // namespace

int RunCommandLine(const std::vector<std::string>& args, const ProgramEnvironment& environment) {
  // The math tools take the words after their subcommand; their --data comes before the game's.
  if (!args.empty() && (args[0] == "rtp" || args[0] == "sim")) {
    std::vector<std::string> rest{"--data", FindGameData({"", environment.gameData, environment.program}).string()};
    rest.insert(rest.end(), args.begin() + 1, args.end());
    return args[0] == "rtp" ? RunRtpCommand(rest, std::cout, std::cerr) : RunSimCommand(rest, std::cout, std::cerr);
  }
  CLI::App cli{"Starvault: a night-sky casino slot game.", "starvault"};
  cli.footer("Game math: starvault rtp --help, starvault sim --help");
  AppOptions options;
  bool headless = false, checkData = false, version = false;
  std::string script, dataDir, userDir, seed;
  cli.add_flag("--headless", headless, "Run without a window or audio device (needs --script)");
  cli.add_option("--script", script, "QA script to run headless");
  cli.add_option("--seed", seed, "Seed of the random source (default: from the clock)");
  cli.add_option("--data-dir", userDir, "Where the player's data lives (default: $XDG_DATA_HOME/starvault)");
  cli.add_option("--game-data", dataDir, "The game's data folder (default: $STARVAULT_GAME_DATA, else share/starvault beside the program)");
  cli.add_option("--scene", options.startScene, "Start in this scene");
  cli.add_flag("--offline", options.offline, "Treat the network as unreachable");
  cli.add_option("--server", options.services.server,
                 "Address of the game's backend for all its services (default: $STARVAULT_SERVER, else data/settings.json)");
  cli.add_option("--ad-settings-url", options.services.adSettings, "Address of the remote ad settings");
  cli.add_option("--country-check-url", options.services.countryCheck, "Address of the country check");
  cli.add_option("--leaderboard-url", options.services.leaderboard, "Base address of the leaderboard API");
  cli.add_flag("--live-web", options.liveWeb, "Headless runs use the real network instead of scripted answers");
  cli.add_flag("--check-data", checkData, "Validate every data file and exit (non-zero on problems)");
  cli.add_flag("--version", version, "Print the version and exit");

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::ParseError& e) {
    // Help goes to stdout with 0; every mistake in the arguments is a usage error on stderr.
    if (e.get_exit_code() == 0) return cli.exit(e, std::cout, std::cerr);
    std::cerr << "error: " << e.what() << " (see starvault --help)\n";
    return kUsageError;
  }
  if (version) {
    std::cout << "starvault " << kStarvaultVersion << "\n";
    return 0;
  }
  options.dataDir = FindGameData({dataDir, environment.gameData, environment.program});
  ApplyEnvironment(environment, options);
  if (!userDir.empty()) options.userDir = userDir;
  if (cli.count("--seed")) {
    options.seed = ParseSeed(seed);
    if (!options.seed) {
      std::cerr << "error: --seed takes a whole number from 0 to 18446744073709551615, not \"" << seed << "\"\n";
      return kUsageError;
    }
  }
  if (checkData) {
    const int problems = CheckData(options.dataDir, std::cout);
    if (problems) std::cout << problems << " data problem(s)\n";
    else std::cout << "data ok\n";
    return problems ? 1 : 0;
  }
  if (headless && script.empty()) {
    std::cerr << "error: --headless needs --script FILE\n";
    return kUsageError;
  }
  if (!headless && cli.count("--script")) {
    std::cerr << "error: --script runs only with --headless\n";
    return kUsageError;
  }
  if (!AcceptStartScene(options, headless)) return kUsageError;
  if (options.userDir.empty()) options.userDir = DefaultUserDir();
  // A file-size limit refuses a write (EFBIG) instead of ending the game: what could not be
  // written is held, as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  UserDirLock lock;
  if (!TakeUserDir(options.userDir, lock)) return 1;
  if (headless) return RunHeadless(options, script, std::cout, std::cerr);
  return RunWindowGame(options);
}

}  // namespace sv
