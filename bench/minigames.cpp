// The memory table and the horse race in play: one frame of the memory scene with a pointer press
// cast against the cards, and one frame of the race with six runners, the camera and the
// progress strip in the GUI pass.
#include <benchmark/benchmark.h>

#include "headless_scene.h"
#include "minigames/horserace/game.h"
#include "minigames/memory/shuffle.h"
#include "platform/rendering.h"

namespace sv {
namespace {

void BM_MemoryFrameWithAPress(benchmark::State& state) {
  HeadlessScene scene("memorygame_c#");
  Engine& e = scene.engine();
  Camera* camera = e.MainCamera();
  // A press between two cards: the ray is cast against every card and turns none.
  const Vec3 gap = camera->WorldToScreenPoint({0.585f, 0, 0});
  for (auto _ : state) {
    e.input().QueuePointerDown({gap.x, gap.y});
    scene.Step();
    e.input().QueuePointerUp({gap.x, gap.y});
    scene.Step();
    scene.Trim();
  }
  state.SetLabel("two frames per iteration");
}
BENCHMARK(BM_MemoryFrameWithAPress);

void BM_RaceFrame(benchmark::State& state) {
  HeadlessScene scene("HorseRaceGame");
  Engine& e = scene.engine();
  Game* game = e.Find("Game")->GetComponent<Game>();
  game->ButtonHorseRed();
  for (int i = 0; i < 120; ++i) scene.Step();
  for (auto _ : state) {
    scene.Step();
    scene.Trim();
    if (!game->IsStarted) state.SkipWithError("the race stopped");
  }
}
BENCHMARK(BM_RaceFrame);

}  // namespace
}  // namespace sv
