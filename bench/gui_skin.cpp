// What the game's GUI skin costs a frame: the screens drawn most through the skin (the
// leaderboard with its 18 rows on plates and the player's own row, the settings panel over the
// slot) with the game's skin and with the same styles stripped of their pictures (flat fills, as
// an immediate-mode GUI draws by default). "Pass" is the frame's logic and GUI pass alone;
// "Drawn" adds drawing the frame with the software renderer the screenshots use. A frame at
// 60 Hz has 16.7 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "flow/settings_panel.h"
#include "headless_scene.h"
#include "offscreen_frame.h"
#include "platform/gui.h"
#include "platform/leaderboard_client.h"
#include "platform/pref_store.h"
#include "platform/scripted_web_client.h"

namespace sv {
namespace {

// The default skin's styles, each without its background and held pictures.
GuiSkin PlainSkin() {
  GuiSkin skin = GuiSkin::Default();
  for (const char* name : {"box", "button", "quietbutton", "picturebutton", "closebutton", "label", "title",
                           "textfield", "slidertrack", "sliderfill", "sliderthumb", "plate", "ownplate"}) {
    GuiStyle& style = skin.Edit(name);
    style.backgroundTexture = {};
    style.heldTexture = {};
  }
  return skin;
}

enum class Screen { Leaderboard, Settings };
enum class Skin { Game, Plain };

// A board of 18 names with the player's own row among them, answered by the scripted web.
void ShowFullBoard(HeadlessScene& scene) {
  Engine& e = scene.engine();
  e.prefs().SetString("playerName", "Lyra");
  e.LoadSceneNow("LeaderBoardSampleScene");
  LeaderboardClient* client = LeaderboardClient::FindInScene(e);
  if (!client) return;
  const std::string board = client->serverUrl + "/" + client->publicCode + "/";
  std::string list = R"({"entries":[)";
  for (int i = 0; i < 18; ++i) {
    const std::string name = i == 6 ? "Lyra" : "Player" + std::to_string(i + 1);
    list += std::string(i ? "," : "") + R"({"position":)" + std::to_string(i + 1) + R"(,"name":")" + name +
            R"(","score":)" + std::to_string(120000 - 6150 * i) + "}";
  }
  ScriptedWebClient& web = *scene.app().scriptedWeb();
  web.Reply(board + "top", list + "]}");
  web.Reply(board + "entries", R"({"entry":{"position":7,"name":"Lyra","score":83100},"improved":true})");
  e.LoadSceneNow("LeaderBoardSampleScene");
  for (int i = 0; i < 6; ++i) scene.Step();
}

void OpenSettings(HeadlessScene& scene) {
  GameObject* settings = scene.engine().Find("Settings");
  if (SettingsPanel* panel = settings ? settings->GetComponent<SettingsPanel>() : nullptr) panel->Open();
  scene.Step();
}

const char* SceneOf(Screen screen) { return screen == Screen::Leaderboard ? "LeaderBoardSampleScene" : "Reelhaven"; }

// A screen open in a headless game, drawn with the chosen skin; `shown` checks it by the items of
// its last pass.
class SkinnedScreen : public HeadlessScene {
 public:
  explicit SkinnedScreen(const benchmark::State& state)
      : HeadlessScene(SceneOf(static_cast<Screen>(state.range(0)))) {
    const auto screen = static_cast<Screen>(state.range(0));
    if (static_cast<Skin>(state.range(1)) == Skin::Plain) app().gui().SetPassSkin(PlainSkin());
    if (screen == Screen::Leaderboard) ShowFullBoard(*this);
    else OpenSettings(*this);
    const std::string expected = screen == Screen::Leaderboard ? "Your position" : "Mute";
    for (const GuiItem& item : app().gui().LastPassItems()) shown |= item.text == expected;
  }
  bool shown = false;
};

void BM_GuiScreenPass(benchmark::State& state) {
  SkinnedScreen scene(state);
  if (!scene.shown) {
    state.SkipWithError("the screen did not show");
    return;
  }
  for (auto _ : state) {
    scene.Step();
    scene.Trim();
  }
}

void BM_GuiScreenDrawn(benchmark::State& state) {
  SkinnedScreen scene(state);
  OffscreenFrame frame(scene);
  if (!scene.shown || !frame.ok()) {
    state.SkipWithError(scene.shown ? "no offscreen video" : "the screen did not show");
    return;
  }
  for (auto _ : state) {
    scene.Step();
    frame.Draw(scene);
    scene.Trim();
  }
}

// Arguments: the screen (0 leaderboard, 1 settings), the skin (0 the game's, 1 plain).
void ScreensAndSkins(benchmark::internal::Benchmark* b) {
  b->ArgNames({"screen", "plain"});
  for (int screen : {0, 1})
    for (int skin : {0, 1}) b->Args({screen, skin});
}

BENCHMARK(BM_GuiScreenPass)->Apply(ScreensAndSkins)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuiScreenDrawn)->Apply(ScreensAndSkins)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
