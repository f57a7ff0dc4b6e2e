/*
 * Runs one list of folder registrations for three callers: component types, scenes and QA hooks.
 * Each caller wraps its own target in a GameRegistration and sends it through the whole list, so a
 * folder added there is offered to all three.
 */
#include "flow/scene_list.h"

#include "ads/ads_profile_part.h"
#include "ads/ads_types.h"
#include "cards/cards_types.h"
#include "cascade/cascade_registration.h"
#include "effects/effects_types.h"
#include "flow/flow_registration.h"
#include "minigames/dice/dice_registration.h"
#include "minigames/gamble/gamble_registration.h"
#include "minigames/horserace/horserace_registration.h"
#include "minigames/memory/memory_registration.h"
#include "minigames/wheel/wheel_registration.h"
#include "platform/game_registration.h"
#include "profile/profile_registration.h"
#include "slot/slot_registration.h"

namespace sv {

namespace {

// Every folder's registration, one line per folder (src/flow/README.md: "Adding a game").
void RegisterEveryFolder(GameRegistration& game) {
  // These four folders hand over a plain function for component types; the ones below receive the
  // whole registration and can add to its other targets too.
  game.Components(RegisterPlatformComponents);
  game.Components(RegisterEffectsComponents);
  game.Components(RegisterCardComponents);
  game.Components(RegisterAdsComponents);
  RegisterProfile(game);
  RegisterFlow(game);
  RegisterSlot(game);
  RegisterCascade(game);
  RegisterWheel(game);
  RegisterMemory(game);
  RegisterDice(game);
  RegisterHorseRace(game);
  RegisterGamble(game);
}

}  // namespace

void RegisterGameComponents(ComponentTypes& types) {
  GameRegistration game({.types = &types});
  RegisterEveryFolder(game);
}

void RegisterGameScenes(SceneRegistry& scenes, const ComponentTypes& types) {
  // The types go in as `sceneTypes`, not `types`: this pass only consults them for the scenes,
  // while RegisterGameComponents is the one that fills them.
  GameRegistration game({.scenes = &scenes, .sceneTypes = &types});
  RegisterEveryFolder(game);
}

void RegisterGameQaHooks(QaHooks& hooks) {
  GameRegistration game({.qa = &hooks});
  RegisterEveryFolder(game);
}

void AddGameProfileParts(Engine& engine) { AddAdsToProfiles(engine); }

const char* FirstScene() { return "Startup"; }

}  // namespace sv
