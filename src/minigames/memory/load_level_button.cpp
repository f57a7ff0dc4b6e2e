/*
 * Shrinks the button while it is held, restores it on release and then loads the named scene
 * through Back, which can also be called directly.
 */
#include "minigames/memory/load_level_button.h"

#include "platform/engine.h"

namespace sv {

namespace {
constexpr float kPressedScale = 0.94f;
}  // namespace

void LoadLevelButton::OnPointerPress() {
  if (held_) return;
  held_ = true;
  gameObject().transform.localScale = gameObject().transform.localScale * kPressedScale;
}

void LoadLevelButton::OnPointerRelease() {
  // Dividing out the factor is tied to held_, so a release without a press leaves the size alone.
  if (held_) gameObject().transform.localScale = gameObject().transform.localScale * (1 / kPressedScale);
  held_ = false;
  Back();
}

void LoadLevelButton::Back() {
  if (LevelName.empty()) return;
  engine().LoadScene(LevelName);
}

void LoadLevelButton::Inspect(FieldVisitor& v) { v.Field("LevelName", LevelName); }

}  // namespace sv
