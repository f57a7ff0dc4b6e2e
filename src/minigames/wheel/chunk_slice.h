#pragma once
// One slice of the wheel: its background, its reward icon and amount, and its pegs. Its 2D
// trigger area tells the wheel when the pointer enters it (the slice lights and becomes the
// selected reward) and leaves it. It also runs its own peg chase and, for scene bindings, a
// blink of its background.
#include <cstdint>
#include <vector>

#include "minigames/wheel/point_collider.h"
#include "minigames/wheel/wheel_enums.h"
#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class ChunkSlice final : public Component {
  SV_COMPONENT(ChunkSlice)
 public:
  Ref<SpriteRenderer> iconSpRend;              // shows the entry's icon
  Ref<SpriteRenderer> spRend;                  // the background: the normal or the lit slice
  RewardType rewardType = RewardType::Coin;    // copied from the slice's entry
  Ref<TextMesh> valueText;                     // the entry's quantity in decimal
  std::vector<Ref<PointCollider>> pointCollider;  // the pegs; 0, 1 and 2 take part in the chase
  int32_t myIndex = 0;                         // index among the slices' parent's children

  // Parts the scene leaves unset are found on the slice itself: its own picture, the children
  // "Icon" and "Value", and the pegs among its children in order.
  void OnCreate() override;
  Task OnFirstActivation() override;
  void OnTriggerBegin2D(const Contact&) override;
  void OnTriggerEnd2D(const Contact&) override;
  void Inspect(FieldVisitor& v) override;

  // Starts the peg chase, or stops it and shows every peg normal.
  void AnimatePoints(bool animate);
  // Starts the background blink, or stops it and shows the normal background.
  void AnimateChunkLoop(bool animate);
  void SetBackground(const Sprite& sprite);
  const Sprite& background() const;
  // The slice's index among its parent's children.
  int32_t SiblingIndex() const;
  // Turns the 2D colliders of the slice and its children (the pegs) on or off.
  void SetCollidersEnabled(bool enabled);

 private:
  Task AnimatePointsRoutine();
  Task AnimateChunkLoopRoutine();
  void SetPeg(size_t index, bool lit);

  bool collidersEnabled_ = true;
};

}  // namespace sv
