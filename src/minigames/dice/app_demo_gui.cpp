// The GUI pass of the dice scene's script: the score-multiplier strip, the start box before the
// throw, and the score with the end panel once the dice rest.
#include <string>

#include "minigames/dice/app_demo.h"
#include "minigames/dice/dice.h"
#include "minigames/dice/dice_registry.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/rendering.h"

namespace sv {

namespace {
constexpr float kSideMargin = 0.125f;  // of the design width, either side of the boxes
}  // namespace

void AppDemo::OnGui(Gui& gui) {
  const Vec2 screen = gui.ScreenSize();
  gui.SetMatrix({screen.x / native_width, screen.y / native_height, 1});
  const float x = native_width * kSideMargin, width = native_width - 2 * native_width * kSideMargin;
  const bool rolling = DiceState(engine()).rolling;
  if (ScoreMultiplierTexture.valid()) {
    const GuiStyle& style = skin_.Get("");
    const float h = style.fixedHeight;
    gui.Box({x, native_height - native_height * 0.125f - h, width, 0}, "", &style);
  }
  if (!rolling && !diceRolledFlag) {
    const GuiStyle& style = skin_.Get("startBtn");
    const float h = style.fixedHeight;
    gui.Box({x, native_height - native_height * 0.5f - h * 0.5f, width, 0}, "", &style);
  }
  if (diceRolledFlag && !rolling) {
    if (TextMesh* text = scoreText.get()) text->text = std::to_string(Dice::Value(engine(), ""));
    if (GameObject* o = endText.get()) o->SetActive(true);
    if (GameObject* o = startText.get()) o->SetActive(false);
  }
}

}  // namespace sv
