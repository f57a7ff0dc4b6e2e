// The race's progress strip, drawn in every GUI pass once the race has started: a box across the
// top of the design space with one marker per runner in its own colour, sliding with its progress.
#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/progress_strip.h"
#include "platform/engine.h"
#include "platform/gui.h"

namespace sv {

GuiStyle MinimapStyle::Style() const {
  GuiStyle style;
  style.backgroundTexture = texture;
  style.background = color;
  style.borderColor = borderColor;
  style.borderWidth = borderWidth;
  style.cornerRadius = cornerRadius;
  return style;
}

void MinimapStyle::Inspect(FieldVisitor& v) {
  v.Field("texture", texture);
  v.Field("color", color);
  v.Field("borderColor", borderColor);
  v.Field("borderWidth", borderWidth, AtLeast(0));
  v.Field("cornerRadius", cornerRadius, AtLeast(0));
}

void Game::OnGui(Gui& gui) {
  const Vec2 screen = gui.ScreenSize();
  gui.SetMatrix({screen.x / native_width, screen.y / native_height, 1});
  if (!IsStarted) return;
  const ProgressStrip strip(native_width, native_height, HorsesInfo.size());
  const GuiStyle box = MinimapBox.Style(), item = MinimapItem.Style();
  gui.BeginGroup(strip.strip(), &box);
  for (size_t i = 0; i < HorsesInfo.size(); ++i) {
    const sv::Horse* horse = HorsesInfo[i].HorseScripts.get();
    if (!horse) continue;
    const Color color = gui.GetColor(), background = gui.GetBackgroundColor(), content = gui.GetContentColor();
    gui.SetColor(horse->MinimapColor);
    gui.SetBackgroundColor(horse->MinimapColor);
    gui.SetContentColor(horse->MinimapColor);
    gui.Box(strip.Marker(i, horse->TrackCompletionPercentage()), "", &item);
    gui.SetColor(color);
    gui.SetBackgroundColor(background);
    gui.SetContentColor(content);
  }
  gui.EndGroup();
}

}  // namespace sv
