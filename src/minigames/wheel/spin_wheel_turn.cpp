// A turn of the wheel: the draw, the eased motion to the drawn angle, the prize and the blink of
// the prize slice afterwards.
#include <cmath>

#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "minigames/wheel/ui_manager.h"
#include "minigames/wheel/wheel_geometry.h"
#include "platform/engine.h"

namespace sv {

namespace {
constexpr float kSecondsPerRandomTime = 5;
// Slices whose centres stay this many slices beyond the pointer through a frame's motion cannot
// touch it in that frame (the pointer and the pegs are far narrower than a slice).
constexpr float kLiveSlicesAround = 2;
}  // namespace

// WheelAnimation(false) stops all sequences, so it has to come before SpinTheWheel is started, or
// the turn would be stopped with the idle chase.
void SpinWheel::StartSpin() {
  if (spinning) return;
  Random& random = engine().random();
  // The upper bound is exclusive: this draws 1 or 2, for a turn of 5 or 10 seconds.
  randomTime = random.Range(1, 3);
  const int32_t k = random.Range(0, kWheelSlices);
  // With speed 2, randomTime 1, k 3 and 22.5 degrees per slice this gives 2 * 1 * 360 + 67.5 =
  // 787.5, so the wheel comes to rest at 67.5.
  const float maxAngle = TurnEndAngle(setup().speed, randomTime, k, anglePerItem);
  WheelAnimation(false);
  StartSequence(SpinTheWheel(static_cast<float>(randomTime) * kSecondsPerRandomTime, maxAngle));
  if (starttext) starttext->gameObject().SetActive(false);
}

Task SpinWheel::SpinTheWheel(float time, float maxAngle) {
  spinning = true;
  // Whole frames: a turn of 5 s is exactly 300 frames at 60 per second.
  const float step = engine().deltaTime();
  const int64_t frames = FramesForSeconds(time, step);
  const float start = CurrentAngle();
  const float delta = maxAngle - start;
  float previous = start;
  for (int64_t frame = 0; frame < frames; ++frame) {
    const float fraction = static_cast<float>(frame) / static_cast<float>(frames);
    const float angle = start + delta * animationCurve.Evaluate(fraction);
    KeepCollidersNearPointer(previous, angle);
    TurnTowards(angle);
    previous = angle;
    co_await NextFrame();
  }
  LiveCollidersEverywhere();
  SetAngle(maxAngle);
  WheelAnimation(false);
  RewardPlayer();
  spinning = false;
  ShowEndOfTurn();
  spinend = false;
}

// Every collider on the turning wheel costs the physics each frame, and only the few near the
// pointer can touch it: the others are off until the turn ends.
void SpinWheel::KeepCollidersNearPointer(float from, float to) {
  if (chunkSlices.size() != static_cast<size_t>(kWheelSlices)) return;  // not laid out as a wheel
  const float middle = (from + to) / 2;
  const float reach = kLiveSlicesAround * anglePerItem + std::fabs(to - from) / 2;
  for (size_t i = 0; i < chunkSlices.size(); ++i)
    if (ChunkSlice* slice = chunkSlices[i].get())
      slice->SetCollidersEnabled(DegreesFromPointer(static_cast<int32_t>(i), middle, anglePerItem) <= reach);
}

void SpinWheel::LiveCollidersEverywhere() {
  for (const Ref<ChunkSlice>& slice : chunkSlices)
    if (slice) slice->SetCollidersEnabled(true);
}

void SpinWheel::ShowEndOfTurn() {
  if (ExitText) ExitText->SetActive(true);
  if (starttext) starttext->gameObject().SetActive(false);
  if (scoreimage) scoreimage->SetActive(true);
  if (scoretext) scoretext->SetActive(true);
  if (buttoncollect) buttoncollect->gameObject().SetActive(true);
}

void SpinWheel::RewardPlayer() {
  engine().log().Info("You have won " + std::to_string(_selectReward));
  UIManager* coins = manager();
  if (coins) coins->SpinCompleted();
  const auto& items = setup().rewarItem;
  if (_selectReward < 0 || static_cast<size_t>(_selectReward) >= items.size()) return;
  const RewardItem& prize = items[static_cast<size_t>(_selectReward)];
  if (!coins) return;
  if (prize.rewardType == RewardType::Coin) coins->ManipulateCoins(prize.rewardQuantity);
  else coins->ShowPrize(prize);
}

void SpinWheel::OnFrame() {
  timer -= engine().deltaTime();
  if (timer <= 0 && !spinend) BlinkPrizeSlice();
}

void SpinWheel::BlinkPrizeSlice() {
  if (_selectReward < 0 || static_cast<size_t>(_selectReward) >= chunkSlices.size()) return;
  ChunkSlice* slice = chunkSlices[static_cast<size_t>(_selectReward)].get();
  if (!slice) return;
  if (slice->background() == chunkSp[0]) slice->SetBackground(chunkSp[1]);
  else if (slice->background() == chunkSp[1]) slice->SetBackground(chunkSp[0]);
  else return;
  // Reached only after a swap. The early returns leave the timer at or below zero, so the next
  // frame tries again.
  timer = vracanjetajmera;
}

}  // namespace sv
