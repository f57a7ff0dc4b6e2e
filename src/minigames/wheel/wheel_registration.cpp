/*
 * Hooks the wheel's component registrar and its one data scene into the game.
 */
#include "minigames/wheel/wheel_registration.h"

#include "minigames/wheel/wheel_scene_data.h"

namespace sv {

void RegisterWheel(GameRegistration& game) {
  game.Components(RegisterWheelComponents);
  game.DataScene("demo", "demo.json");
}

}  // namespace sv
