// The slowest frame of the slot scene while it plays spins (each writes the balance twice) and
// pauses (a full save and flush), with the store's file free (arg 0) or write-locked by another
// connection for the whole run (arg 1). Reported as the counters worst_play_frame_ms (spins and
// the frames between) and worst_pause_frame_ms (the frames that pause and resume).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/game_app.h"
#include "profile/user_data.h"
#include "slot/ridod_ezora.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSpins = 5;
constexpr int kFramesPerSpin = 200;

fs::path FreshFolder() {
  std::string pattern = (fs::temp_directory_path() / "starvault-bench-lock-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

AppOptions Options(const fs::path& folder) {
  AppOptions options;
  options.headless = true;
  options.seed = 1;
  options.userDir = folder;
  options.echoLog = false;
  options.startScene = "Reelhaven";
  return options;
}

struct Worst {
  double play = 0;
  double pause = 0;
};

Worst WorstFrames(bool locked) {
  const fs::path folder = FreshFolder();
  Worst worst;
  {
    GameApp app(Options(folder));
    app.Start();
    app.Step();
    sqlite3* lock = nullptr;
    if (locked) {
      sqlite3_open((folder / "prefs.sqlite").c_str(), &lock);
      sqlite3_exec(lock, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    RidodEzora& slot = *app.engine().Find("SlotCamera")->GetComponent<RidodEzora>();
    if (UserData* user = FindProfile(app.engine())) user->doubleWinEnabled = false;
    auto timed = [](double& slowest, auto&& frame) {
      const auto start = Clock::now();
      frame();
      slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    for (int spin = 0; spin < kSpins; ++spin) {
      timed(worst.play, [&] {
        slot.StartSequence(slot.Spin(static_cast<float>(slot.lineCount) * slot.GetTotalBet()));
        app.Step();
      });
      for (int frame = 0; frame < kFramesPerSpin; ++frame) timed(worst.play, [&] { app.Step(); });
      timed(worst.pause, [&] {
        app.engine().Pause(true);
        app.Step();
      });
      timed(worst.pause, [&] {
        app.engine().Pause(false);
        app.Step();
      });
      app.log().TakeRecent();
    }
    if (lock) {
      sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(lock);
    }
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return worst;
}

void BM_WorstFrameWhileSaving(benchmark::State& state) {
  Worst worst;
  for (auto _ : state) {
    const Worst run = WorstFrames(state.range(0) != 0);
    worst.play = std::max(worst.play, run.play);
    worst.pause = std::max(worst.pause, run.pause);
  }
  state.counters["worst_play_frame_ms"] = worst.play;
  state.counters["worst_pause_frame_ms"] = worst.pause;
}
BENCHMARK(BM_WorstFrameWhileSaving)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
