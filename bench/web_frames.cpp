// Frames of the slot scene while its ad manager, its consent panel and a leaderboard client talk to
// a misbehaving loopback server (the benchmark's argument picks the fault), on the game's real web
// client with the game's own timeouts. Frames run back to back for 1.5 s of real time, a list
// request starting every 30 frames, so answers keep arriving. Counters: worst_frame_ms (compare
// with the 16.7 ms budget of a frame at 60 Hz) and over_budget (frames past it), both after the
// scene's first 10 frames, whose start-up work is shown apart as startup_frame_ms; mean_frame_ms
// and frames. A frame that waited on the web would show as a worst frame near a timeout (5 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/game_app.h"
#include "hostile_server.h"
#include "platform/leaderboard_client.h"

namespace sv {
namespace {

using Clock = std::chrono::steady_clock;
using test::HostileServer;
using test::Hostility;

constexpr Hostility kFaults[] = {Hostility::Plain,       Hostility::Silent,       Hostility::Drip,
                                 Hostility::Flood,       Hostility::Garbage,      Hostility::ServerError,
                                 Hostility::RedirectLoop, Hostility::CloseMidAnswer};
constexpr auto kRun = std::chrono::milliseconds(1500);
constexpr int kFramesPerListRequest = 30;
constexpr int kStartupFrames = 10;
constexpr double kBudgetMs = 1000.0 / 60;

AppOptions Options(const HostileServer& server) {
  AppOptions options;
  options.headless = true;
  options.liveWeb = true;
  options.seed = 1;
  options.userDir = std::filesystem::temp_directory_path() / "starvault-bench-web";
  options.memoryStore = true;
  options.echoLog = false;
  options.startScene = "Reelhaven";
  options.services.adSettings = server.Url("/verer/quellmark-ads.php");
  options.services.countryCheck = server.Url("/verer/country-code.php");
  options.services.leaderboard = server.Url("/leaderboard/v1");
  return options;
}

void BM_SlotFramesAgainstAMisbehavingServer(benchmark::State& state) {
  const Hostility fault = kFaults[state.range(0)];
  state.SetLabel(test::NameOf(fault));
  double worst = 0, startup = 0, total = 0;
  int frames = 0, overBudget = 0;
  for (auto _ : state) {
    HostileServer server(fault, "DE|0");
    GameApp app(Options(server));
    app.Start();  // the scene's ad manager and consent panel send their requests on the first frames
    LeaderboardClient& board = app.engine().CreateObject("Leaderboard").AddComponent<LeaderboardClient>();
    const auto end = Clock::now() + kRun;
    for (frames = 0, worst = 0, startup = 0, total = 0, overBudget = 0; Clock::now() < end; ++frames) {
      if (frames % kFramesPerListRequest == 0) board.RequestList();
      const auto before = Clock::now();
      app.Step();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
      if (frames < kStartupFrames) {
        startup = std::max(startup, ms);
      } else {
        worst = std::max(worst, ms);
        overBudget += ms > kBudgetMs;
      }
      total += ms;
      app.log().TakeRecent();
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["over_budget"] = overBudget;
  state.counters["startup_frame_ms"] = startup;
  state.counters["mean_frame_ms"] = total / std::max(frames, 1);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_SlotFramesAgainstAMisbehavingServer)->DenseRange(0, 7)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
