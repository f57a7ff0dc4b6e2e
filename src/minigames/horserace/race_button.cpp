/*
 * Passes the button's operation name to the linked race on release, and logs a warning when no
 * race is linked or RunButton returns false.
 */
#include "minigames/horserace/race_button.h"

#include "minigames/horserace/game.h"
#include "platform/engine.h"

namespace sv {

void RaceButton::Released() {
  Game* race = game.get();
  if (!race || !race->RunButton(operation))
    engine().log().Warn("Race button " + gameObject().name() + ": no race operation " + operation);
}

void RaceButton::Inspect(FieldVisitor& v) {
  v.Field("operation", operation, kRequired);
  v.Field("game", game);
}

}  // namespace sv
