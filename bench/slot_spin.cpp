// The main slot machine: one full game spin (all three strips rebuilt with their objects, then the
// face evaluated on every payline), one frame of the slot scene while the reels run, as game
// logic alone and drawn by the software renderer, and one while an EPIC win is presented.
#include <benchmark/benchmark.h>

#include <memory>

#include "headless_scene.h"
#include "offscreen_frame.h"
#include "profile/user_data.h"
#include "slot/forced_face.h"
#include "slot/ridod_ezora.h"

namespace sv {
namespace {

// The scene "Reelhaven" in a headless game.
class SlotScene : public HeadlessScene {
 public:
  SlotScene() : HeadlessScene("Reelhaven") {}
  RidodEzora& slot() { return *engine().Find("SlotCamera")->GetComponent<RidodEzora>(); }
};

void BM_GameSpin(benchmark::State& state) {
  SlotScene scene;
  RidodEzora& slot = scene.slot();
  for (auto _ : state) {
    slot.GenerateNewReels();
    slot.CalculatePayout();
    benchmark::DoNotOptimize(slot.linesInfo.lineInfo[0].winningValue);
  }
}
BENCHMARK(BM_GameSpin);

// A face that pays nothing and triggers no bonus game: a bonus would take the slot off its reels
// (or into another scene) and refuse the next spin, and this measures frames of running reels.
constexpr ForcedFace kQuietFace{true, {1, 2, 3, 1, 2, 3, 10, 10, 10}, false, {}};
// Frames a spin may take to set its reels running (it waits a moment before they start).
constexpr int kMaxFramesToStart = 600;

// Steps the slot's frames while its reels run, drawing each with the software renderer when `draw`
// is set; a new quiet spin starts (untimed) whenever the reels have stopped.
void TimeFramesWhileReelsRun(benchmark::State& state, bool draw) {
  SlotScene scene;
  RidodEzora& slot = scene.slot();
  // No double-payout offer may stand in for a spin.
  FindProfile(scene.engine())->doubleWinEnabled = false;
  std::unique_ptr<OffscreenFrame> drawn = draw ? std::make_unique<OffscreenFrame>(scene) : nullptr;
  if (drawn && !drawn->ok()) {
    state.SkipWithError("no offscreen video");
    return;
  }
  auto anyReelRuns = [&] {
    for (const ReelInfo& reel : slot.reelInfo)
      if (reel.spinning) return true;
    return false;
  };
  for (auto _ : state) {
    if (!anyReelRuns()) {
      state.PauseTiming();
      while (slot.spinning) scene.Step();
      scene.Trim();
      scene.engine().process().Get<ForcedFace>() = kQuietFace;
      slot.StartSequence(slot.Spin(0));  // free, so the balance never runs out
      int frames = 0;
      while (!anyReelRuns() && frames++ < kMaxFramesToStart) scene.Step();
      state.ResumeTiming();
      if (!anyReelRuns()) {
        state.SkipWithError("the slot refused to spin");
        break;
      }
    }
    scene.Step();
    if (drawn) drawn->Draw(scene);
  }
}

void BM_SlotFrameWhileReelsRun(benchmark::State& state) { TimeFramesWhileReelsRun(state, false); }
BENCHMARK(BM_SlotFrameWhileReelsRun);

// The same frames drawn by the software renderer: the blurred reel symbols included.
void BM_SlotFrameWhileReelsRunDrawn(benchmark::State& state) {
  TimeFramesWhileReelsRun(state, true);
}
BENCHMARK(BM_SlotFrameWhileReelsRunDrawn)->Unit(benchmark::kMillisecond);

// An EPIC win on the middle line (x2 and x5 wilds with a top seven, 55.6 total bets): its banner
// counts up, its coins shower, its cells glow and its line blinks.
constexpr ForcedFace kEpicFace{true, {9, 5, 10, 10, 8, 9, 9, 4, 9}, true, {0, 0, 0}};

void BM_SlotFrameDuringAnEpicWin(benchmark::State& state) {
  SlotScene scene;
  RidodEzora& slot = scene.slot();
  FindProfile(scene.engine())->doubleWinEnabled = false;
  GameObject* banner = scene.engine().FindIncludingHidden("BigWin");
  for (auto _ : state) {
    if (!banner->activeSelf()) {
      state.PauseTiming();
      while (slot.spinning) scene.Step();
      scene.Trim();
      scene.engine().process().Get<ForcedFace>() = kEpicFace;
      slot.StartSequence(slot.Spin(0));
      int frames = 0;
      while (!banner->activeSelf() && frames++ < kMaxFramesToStart * 4) scene.Step();
      state.ResumeTiming();
      if (!banner->activeSelf()) {
        state.SkipWithError("the EPIC win showed no banner");
        break;
      }
    }
    scene.Step();
  }
}
BENCHMARK(BM_SlotFrameDuringAnEpicWin);

}  // namespace
}  // namespace sv
