// The wheel's set-up, skins, selected reward and the way back to the slot.
#include "minigames/wheel/spin_wheel.h"

#include <algorithm>

#include "minigames/wheel/scene_instance.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "minigames/wheel/ui_manager.h"
#include "minigames/wheel/wheel_geometry.h"
#include "minigames/wheel/wheel_skins.h"
#include "platform/engine.h"
#include "platform/physics2d.h"

namespace sv {

namespace {
// PlayHitClip takes the first idle player, so up to five ticks can overlap and a further one is
// dropped.
constexpr size_t kTickPlayers = 5;
constexpr const char* kSlotScene = "Reelhaven";
}  // namespace

// Null while no active object carries a wheel, so callers test the result.
SpinWheel* SpinWheel::Instance(Engine& engine) { return SceneInstance<SpinWheel>(engine); }

const SpinWheelSetup& SpinWheel::setup() const { return SpinWheelSetup::Instance(engine()); }

UIManager* SpinWheel::manager() const { return UIManager::Instance(engine()); }

void SpinWheel::SetSelectedReward(int32_t index) {
  const auto entries = static_cast<int32_t>(setup().rewarItem.size());
  // The inner max keeps the clamp's bounds in order for an empty setup. With 16 entries an index
  // of 20 becomes 15; with none, every index becomes 0.
  _selectReward = std::clamp(index, 0, std::max(entries - 1, 0));
}

Task SpinWheel::OnFirstActivation() {
  // Other methods read elements 0 and 1 of both lists without a size check, so two elements must
  // exist before anything else runs.
  pointSp.resize(2);  // normal and lit, whatever the scene gave
  chunkSp.resize(2);
  const auto theme = static_cast<int32_t>(setup().theme);
  // The skin comes before SetupWheel, whose idle animation paints the slices with chunkSp[0] and
  // passes copies of both slice sprites to its loop.
  SetWheelTheme(theme);
  SetupWheel();
  SpinWheel* self = this;
  // The listeners may be called after the wheel is gone; they test this reference before they
  // touch the raw pointer.
  const Ref<SpinWheel> alive = RefTo(this);
  if (DropDown* chooser = dropDown.get()) {
    // Set before the listener is added, so choosing the initial entry does not apply the theme a
    // second time.
    chooser->value = theme;
    chooser->AddValueChangedListener([self, alive](int32_t id) {
      if (alive) self->OnThemeChanged(id);
    });
  }
  if (UiButton* collect = buttoncollect.get())
    collect->AddClickListener([self, alive] {
      if (alive) self->Collectbutton();
    });
  return {};
}

// Replaces only the normal sprites at index 0; the lit ones at index 1 stay the same in every
// theme. Without a manager the current rim and pointer sprites are simply shown again. Slices take
// the new sprite the next time their background is set.
void SpinWheel::SetWheelTheme(int32_t index) {
  if (UIManager* skins = manager()) {
    chunkSp[0] = SkinSprite(skins->chunkSp, index);
    pointSp[0] = SkinSprite(skins->dotSp, index);
    circleBorderSp = SkinSprite(skins->circleBorderSp, index);
    arrowBgSp = SkinSprite(skins->arrowSp, index);
  }
  if (circleBorderSpRend) circleBorderSpRend->sprite = circleBorderSp;
  if (arrowBgSpRend) arrowBgSpRend->sprite = arrowBgSp;
}

void SpinWheel::SetupWheel() {
  spinning = false;
  // The angle comes from the number of setup entries, not from the slices found: 16 entries give
  // 22.5 degrees each.
  anglePerItem = AnglePerItem(static_cast<int32_t>(setup().rewarItem.size()));
  chunkSlices.clear();
  if (GameObject* parent = chunksParent.get())
    for (GameObject* child : parent->children())
      if (Ref<ChunkSlice> slice = child->GetRef<ChunkSlice>()) chunkSlices.push_back(slice);
  // Slices beyond kWheelSlices stay in the list but keep the rotation the scene gave them.
  const size_t laidOut = std::min(chunkSlices.size(), static_cast<size_t>(kWheelSlices));
  for (size_t i = 0; i < laidOut; ++i)
    chunkSlices[i]->gameObject().transform.localRotation =
        Quat::Euler(0, 0, SliceRotation(static_cast<int32_t>(i), anglePerItem));
  if (circleBorderSpRend) circleBorderSpRend->sprite = circleBorderSp;
  if (arrowBgSpRend) arrowBgSpRend->sprite = arrowBgSp;
  AddTickPlayers();
  // Starts the idle animation last, because it walks the chunkSlices list filled above.
  WheelAnimation(true);
}

void SpinWheel::AddTickPlayers() {
  audSource.clear();
  for (size_t i = 0; i < kTickPlayers; ++i) {
    // The players start silent and without a clip; PlayHitClip assigns pointHitSound each time it
    // uses one.
    auto& player = gameObject().AddComponent<AudioSource>();
    player.playOnCreate = false;
    player.loop = false;
    audSource.push_back(player.RefTo(&player));
  }
}

void SpinWheel::Collectbutton() { engine().LoadScene(kSlotScene); }

float SpinWheel::CurrentAngle() const { return NormalizeDegrees(gameObject().transform.localRotation.EulerAngles().z); }

// Takes effect at once, unlike TurnTowards with a body. SpinTheWheel ends with it so that the
// wheel rests exactly on the drawn angle.
void SpinWheel::SetAngle(float degrees) {
  gameObject().transform.localRotation = ExactZRotation(degrees);
}

void SpinWheel::TurnTowards(float degrees) {
  // Moving the wheel's body (rather than setting its rotation) lets the physics keep its pegs'
  // places in the broad phase for a few frames; the wheel shows the angle after the next step.
  if (auto* body = gameObject().GetComponent<Rigidbody2D>()) body->MoveRotation(NormalizeDegrees(degrees));
  else SetAngle(degrees);
}

void SpinWheel::Inspect(FieldVisitor& v) {
  v.Field("dropDown", dropDown);
  v.Field("circleBorderSpRend", circleBorderSpRend);
  v.Field("arrowBgSpRend", arrowBgSpRend);
  v.Field("pointHitSound", pointHitSound);
  v.Field("buttoncollect", buttoncollect);
  v.Field("scoreimage", scoreimage);
  v.Field("starttext", starttext);
  v.Field("ExitText", ExitText);
  v.Field("scoretext", scoretext);
  v.Field("chunksParent", chunksParent);
  v.Field("pointSp", pointSp);
  v.Field("chunkSp", chunkSp);
  v.Field("circleBorderSp", circleBorderSp, kState);
  v.Field("arrowBgSp", arrowBgSp, kState);
  v.Field("animationCurve", animationCurve);
  v.Field("spinning", spinning, kState);
  v.Field("anglePerItem", anglePerItem, kState);
  v.Field("randomTime", randomTime, kState);
  v.Field("timer", timer, kState);
  v.Field("vracanjetajmera", vracanjetajmera, AtLeast(0));
  v.Field("spinend", spinend, kState);
  // The visitor may write straight into the field and so bypass the clamp in SetSelectedReward.
  v.Field("SelectedReward", _selectReward, kState);
  SetSelectedReward(_selectReward);  // a value set from outside stays within the slices
  v.Field("audSource", audSource, kReadOnly);
  v.Field("chunkSlices", chunkSlices, kReadOnly);
  v.Field("count", count, kState);
  // A local copy is shown, so inspecting the angle cannot turn the wheel.
  float angle = CurrentAngle();
  v.Field("angle", angle, kReadOnly);
}

}  // namespace sv
