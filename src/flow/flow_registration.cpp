/*
 * Registers the component types of the flow scenes and of the engine check, and ties each scene
 * name, as passed to LoadScene, to its JSON data file.
 */
#include "flow/flow_registration.h"

#include "flow/engine_check.h"
#include "flow/flow_types.h"

namespace sv {

void RegisterFlow(GameRegistration& game) {
  game.Components(RegisterFlowComponents);
  game.Components(RegisterEngineCheckComponents);
  game.DataScene("EngineCheck", "engine_check.json");
  game.DataScene("Startup", "startup.json");
  game.DataScene("GDPR", "gdpr.json");
  game.DataScene("AppodealDemo", "appodeal_demo.json");
  game.DataScene("Lobby", "lobby.json");
  game.DataScene("LeaderBoardSampleScene", "leaderboard.json");
}

}  // namespace sv
