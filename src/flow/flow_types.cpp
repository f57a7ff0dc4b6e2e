#include "flow/flow_types.h"

#include "flow/gdpr.h"
#include "flow/leader_board_sample.h"
#include "flow/loading.h"
#include "flow/lobby.h"
#include "flow/lobby_x.h"
#include "flow/scene_load_button.h"
#include "flow/scene_utilities.h"
#include "flow/settings_panel.h"

namespace sv {

namespace {
// A lobby entry that is not a placeholder must open a scene the game has: an unlocked button
// that does nothing would break the lobby's promise.
void ReportEntriesWithoutScene(const Lobby& lobby, const DataReader& d, Engine& engine) {
  const std::vector<DataReader> entries = d.Children("slotData");
  for (size_t i = 0; i < lobby.slotData.size() && i < entries.size(); ++i) {
    const LevelInfo& entry = lobby.slotData[i];
    if (entry.Icon.name != Lobby::kPlaceholder && !engine.HasScene(entry.sceneName))
      entries[i].Error("sceneName", "no scene of that name in the game");
  }
}
}  // namespace

void RegisterFlowComponents(ComponentTypes& types) {
  types.Add<loading>();
  types.Add<GDPR>();
  types.Add<GdprButton>();
  types.Add<LobbyX>();
  // The profile template is a template of the lobby's scene file, named under "userData".
  types.Add<Lobby>([](Lobby& lobby, const DataReader& d, SceneLinks& links) {
    ReportEntriesWithoutScene(lobby, d, links.engine());
    const std::string name = d.String("userData");
    if (name.empty()) return;
    lobby.userData = links.Template(name);
    if (!lobby.userData) d.Error("userData", "no such template in the scene");
  });
  types.Add<LeaderBoardSample>();
  types.Add<SceneLoadButton>();
  types.Add<SettingsPanel>();
  types.Add<camera>();
  types.Add<AnimExit>();
  types.Add<ChangeSortingOrder>();
  types.Add<DelayDestroy>();
  types.Add<DestroyParticle>();
}

}  // namespace sv
