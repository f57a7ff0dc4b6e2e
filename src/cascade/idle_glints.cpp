/*
 * Counts down while the machine rests and, at zero, places the next glint on a randomly chosen
 * symbol and plays its clip. OnFrame drives it all: a busy machine hides the glints and restarts
 * the countdown, so a full interval of rest must pass after a drop. ShowNext relies on the
 * MachineRests check made earlier in the same frame.
 */
#include "cascade/idle_glints.h"

#include "cascade/drop_verer.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

namespace {
// Where on a tall tile a glint may show (world units from its centre): the emblem's rims and
// the tile's gold corners.
constexpr Vec2 kSpots[] = {{-0.52f, 0.78f}, {0.5f, 0.62f}, {0.46f, -0.74f}, {-0.42f, -0.55f}, {0.1f, 0.95f}};
constexpr float kInFront = -1;
}  // namespace

void IdleGlints::OnFrame() {
  if (!MachineRests()) {
    HideAll();
    timer = interval;
    return;
  }
  timer -= engine().deltaTime();
  if (timer > 0) return;
  timer = interval;
  ShowNext();
}

// A missing machine counts as not resting, which keeps ShowNext from reading reelInfo through an
// empty reference.
bool IdleGlints::MachineRests() const {
  const DropVerer* m = machine.get();
  return m && !m->dropping && !m->spinning && !m->generatingSymbols && !m->displayWinningEffects;
}

void IdleGlints::HideAll() {
  for (const Ref<GameObject>& glint : glints)
    if (glint && glint->activeSelf()) glint->SetActive(false);
}

void IdleGlints::ShowNext() {
  // Also guards the modulo below against a size of zero.
  if (glints.empty()) return;
  // Slots without a sprite are left out, so the random pick falls only on symbols that exist.
  std::vector<const GameObject*> resting;
  for (const ReelInfo& column : machine->reelInfo)
    for (const SlotInfo& slot : column.slotOrder)
      if (slot.sprite) resting.push_back(slot.sprite.get());
  if (resting.empty()) return;
  const GameObject& symbol = *resting[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(resting.size())))];
  const Vec2 spot = kSpots[random_.Range(0, static_cast<int32_t>(std::size(kSpots)))];
  // The turn advances even when this entry is empty, so a missing glint costs one interval and
  // does not block the others.
  const Ref<GameObject>& glint = glints[next_++ % glints.size()];
  if (!glint) return;
  const Vec3 at = symbol.position();
  glint->SetPosition({at.x + spot.x, at.y + spot.y, at.z + kInFront});
  glint->SetActive(true);
  if (auto* animation = glint->GetComponent<Animation>()) animation->Play(kClip);
}

void IdleGlints::Inspect(FieldVisitor& v) {
  v.Field("machine", machine);
  v.Field("glints", glints);
  v.Field("interval", interval, AtLeast(0.1f));
  v.Field("timer", timer, kState);
}

}  // namespace sv
