/*
 * Registers the effect components with the scene's component types, along with the platform's
 * CharacterController, each under its own type.
 */
#include "effects/effects_types.h"

#include "effects/light_control.h"
#include "effects/pickup.h"
#include "effects/random_look.h"
#include "effects/strobe_light.h"
#include "platform/character_controller.h"

namespace sv {

void RegisterEffectsComponents(ComponentTypes& types) {
  types.Add<LightControl>();
  types.Add<StrobeLight>();
  types.Add<RandomLook>();
  types.Add<Pickup>();
  types.Add<CharacterController>();
}

}  // namespace sv
