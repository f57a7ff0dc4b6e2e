/*
 * Drives one slice: OnCreate fills in missing references, OnFirstActivation copies the setup entry
 * at the slice's sibling index, and trigger contacts go to the wheel, which answers through
 * SetBackground. Both animations are endless sequences, and stopping either one calls
 * StopAllSequences, so it ends the other on this slice too.
 */
#include "minigames/wheel/chunk_slice.h"

#include <algorithm>

#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

namespace sv {

namespace {
constexpr float kChaseStep = 0.1f;
constexpr size_t kChasePegs = 3;
}  // namespace

// Counts every child of the parent, while SpinWheel::chunkSlices holds only children with a
// ChunkSlice; the two indexes agree only while no other child stands before a slice.
int32_t ChunkSlice::SiblingIndex() const {
  GameObject* parent = gameObject().parent();
  if (!parent) return 0;
  const auto& siblings = parent->children();
  const auto at = std::find(siblings.begin(), siblings.end(), &gameObject());
  return static_cast<int32_t>(at - siblings.begin());
}

void ChunkSlice::SetCollidersEnabled(bool enabled) {
  // During a turn the wheel calls this for its slices every frame, so an unchanged state must cost
  // nothing. The flag starts true, which assumes the colliders start enabled.
  if (enabled == collidersEnabled_) return;
  collidersEnabled_ = enabled;
  GameObject& self = gameObject();
  for (Collider2D* collider : self.GetComponents<Collider2D>()) collider->enabled = enabled;
  for (GameObject* child : self.children())
    for (Collider2D* collider : child->GetComponents<Collider2D>()) collider->enabled = enabled;
}

void ChunkSlice::OnCreate() {
  GameObject& self = gameObject();
  if (!spRend) spRend = self.GetRef<SpriteRenderer>();
  if (GameObject* icon = self.FindChild("Icon"); icon && !iconSpRend) iconSpRend = icon->GetRef<SpriteRenderer>();
  if (GameObject* value = self.FindChild("Value"); value && !valueText) valueText = value->GetRef<TextMesh>();
  // The search runs only for an empty list; a list set in the scene keeps its own pegs and order.
  if (pointCollider.empty())
    for (GameObject* child : self.children())
      if (Ref<PointCollider> peg = child->GetRef<PointCollider>()) pointCollider.push_back(peg);
}

Task ChunkSlice::OnFirstActivation() {
  myIndex = SiblingIndex();
  const SpinWheelSetup& setup = SpinWheelSetup::Instance(engine());
  // A slice without an entry keeps its default reward type and whatever icon and text the scene
  // gave it.
  if (myIndex < 0 || static_cast<size_t>(myIndex) >= setup.rewarItem.size()) return {};
  const RewardItem& item = setup.rewarItem[static_cast<size_t>(myIndex)];
  rewardType = item.rewardType;
  if (iconSpRend) iconSpRend->sprite = item.rewardSprite;
  if (valueText) valueText->text = std::to_string(item.rewardQuantity);
  return {};
}

void ChunkSlice::OnTriggerBegin2D(const Contact&) {
  if (SpinWheel* wheel = SpinWheel::Instance(engine())) wheel->SliceTouched(*this);
}

void ChunkSlice::OnTriggerEnd2D(const Contact&) {
  if (SpinWheel* wheel = SpinWheel::Instance(engine())) wheel->SliceLeft(*this);
}

void ChunkSlice::SetBackground(const Sprite& sprite) {
  if (spRend) spRend->sprite = sprite;
}

const Sprite& ChunkSlice::background() const {
  // Static, so the returned reference stays valid when there is no renderer.
  static const Sprite none;
  return spRend ? spRend->sprite : none;
}

void ChunkSlice::SetPeg(size_t index, bool lit) {
  SpinWheel* wheel = SpinWheel::Instance(engine());
  // Ignoring a missing peg lets the chase run its fixed three steps on a slice with fewer pegs.
  if (!wheel || index >= pointCollider.size() || !pointCollider[index]) return;
  if (SpriteRenderer* peg = pointCollider[index]->pointSprite.get()) peg->sprite = wheel->pointSp[lit ? 1 : 0];
}

void ChunkSlice::AnimatePoints(bool animate) {
  if (animate) {
    StartSequence(AnimatePointsRoutine());
    return;
  }
  StopAllSequences();
  // The chase can be stopped while a peg is lit, so each one is reset here.
  for (size_t i = 0; i < pointCollider.size(); ++i) SetPeg(i, false);
}

Task ChunkSlice::AnimatePointsRoutine() {
  while (true) {
    for (size_t peg = 0; peg < kChasePegs; ++peg) {
      if (peg > 0) SetPeg(peg - 1, false);
      SetPeg(peg, true);
      co_await Seconds(kChaseStep);
    }
    SetPeg(kChasePegs - 1, false);
  }
}

void ChunkSlice::AnimateChunkLoop(bool animate) {
  if (animate) {
    StartSequence(AnimateChunkLoopRoutine());
    return;
  }
  StopAllSequences();
  if (SpinWheel* wheel = SpinWheel::Instance(engine())) SetBackground(wheel->chunkSp[0]);
}

Task ChunkSlice::AnimateChunkLoopRoutine() {
  while (true) {
    SpinWheel* wheel = SpinWheel::Instance(engine());
    if (!wheel) co_return;
    SetBackground(wheel->chunkSp[1]);
    co_await Seconds(kChaseStep);
    // The wheel is looked up again because it may have gone during the wait.
    if ((wheel = SpinWheel::Instance(engine()))) SetBackground(wheel->chunkSp[0]);
    co_await Seconds(kChaseStep);
  }
}

void ChunkSlice::Inspect(FieldVisitor& v) {
  v.Field("iconSpRend", iconSpRend);
  v.Field("spRend", spRend);
  v.Field("rewardType", rewardType, kState);
  v.Field("valueText", valueText);
  v.Field("pointCollider", pointCollider);
  v.Field("myIndex", myIndex, kState);
  Sprite shown = background();
  v.Field("background", shown, kReadOnly);
}

}  // namespace sv
