// The wheel's idle animation before the first turn: every slice runs its peg chase while a light
// runs round the slices (odd slices lit after a pause, then slice 0 turns lit and slices 1 to 15
// flash one after another), and again from the pause.
#include "minigames/wheel/spin_wheel.h"

#include "minigames/wheel/wheel_geometry.h"
#include "platform/engine.h"

namespace sv {

namespace {
constexpr float kLoopPause = 0.2f;
constexpr float kChaseStep = 0.1f;
constexpr int32_t kChaseChoiceMin = 10;
constexpr int32_t kChaseChoiceMax = 24;  // inclusive
}  // namespace

void SpinWheel::WheelAnimation(bool playAnim) {
  for (const Ref<ChunkSlice>& slice : chunkSlices) {
    if (!slice) continue;
    slice->AnimatePoints(playAnim);
    slice->SetBackground(chunkSp[0]);
  }
  if (playAnim) StartSequence(PlayLoopRoutine(chunkSp[0], chunkSp[1]));
  else StopAllSequences();
}

Task SpinWheel::PlayLoopRoutine(Sprite sp1, Sprite sp2) {
  co_await Seconds(kLoopPause);
  count += 1;
  for (size_t i = 0; i < chunkSlices.size(); ++i)
    if (ChunkSlice* slice = chunkSlices[i].get()) slice->SetBackground(i % 2 == 0 ? sp1 : sp2);
  const int32_t r = engine().random().Range(kChaseChoiceMin, kChaseChoiceMax + 1);
  if (count < r) StartSequence(PlayChunkPatternRoutineBack(0));
  else StartSequence(PlayChunkPatternRoutine(0));
}

Task SpinWheel::PlayChunkPatternRoutine(int32_t index) {
  if (index >= kWheelSlices) {
    count = 0;
    StartSequence(PlayLoopRoutine(chunkSp[0], chunkSp[1]));
    co_return;
  }
  ChunkSlice* slice = static_cast<size_t>(index) < chunkSlices.size() ? chunkSlices[static_cast<size_t>(index)].get() : nullptr;
  if (slice) slice->SetBackground(chunkSp[1]);
  co_await Seconds(kChaseStep);
  if (slice) slice->SetBackground(chunkSp[0]);
  co_await NextFrame();
  StartSequence(PlayChunkPatternRoutine(index + 1));
}

Task SpinWheel::PlayChunkPatternRoutineBack(int32_t index) {
  ChunkSlice* slice = static_cast<size_t>(index) < chunkSlices.size() ? chunkSlices[static_cast<size_t>(index)].get() : nullptr;
  if (slice) slice->SetBackground(chunkSp[0]);
  co_await Seconds(kChaseStep);
  if (slice) slice->SetBackground(chunkSp[1]);
  co_await NextFrame();
  StartSequence(PlayChunkPatternRoutine(index + 1));
}

}  // namespace sv
