/*
 * Turns pointer events into a call of Game::RunButton, with held_ pairing each shrink with one
 * restore.
 */
#include "minigames/horserace/race_button.h"

#include "minigames/horserace/game.h"
#include "platform/engine.h"

namespace sv {

namespace {
constexpr float kPressedScale = 0.94f;
}  // namespace

void RaceButton::OnPointerPress() {
  if (held_) return;
  held_ = true;
  gameObject().transform.localScale = gameObject().transform.localScale * kPressedScale;
}

void RaceButton::OnPointerRelease() {
  // The scale is undone only after a recorded press, as an unmatched release would enlarge the
  // button. The operation itself runs on every release.
  if (held_) gameObject().transform.localScale = gameObject().transform.localScale * (1 / kPressedScale);
  held_ = false;
  Game* race = game.get();
  if (!race || !race->RunButton(operation))
    engine().log().Warn("Race button " + gameObject().name() + ": no race operation " + operation);
}

void RaceButton::Inspect(FieldVisitor& v) {
  v.Field("operation", operation, kRequired);
  v.Field("game", game);
}

}  // namespace sv
