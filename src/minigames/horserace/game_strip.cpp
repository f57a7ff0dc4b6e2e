// The race's progress strip, drawn in every GUI pass once the race has started: a box across the
// top of the design space with one marker per runner in its own colour, sliding with its progress.
#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/progress_strip.h"
#include "platform/engine.h"
#include "platform/gui.h"

namespace sv {

void Game::OnGui(Gui& gui) {
  const Vec2 screen = gui.ScreenSize();
  gui.SetMatrix({screen.x / native_width, screen.y / native_height, 1});
  if (!IsStarted) return;
  const ProgressStrip strip(native_width, native_height, HorsesInfo.size());
  gui.BeginGroup(strip.strip(), &MinimapBox);
  for (size_t i = 0; i < HorsesInfo.size(); ++i) {
    const sv::Horse* horse = HorsesInfo[i].HorseScripts.get();
    if (!horse) continue;
    const Color color = gui.GetColor(), background = gui.GetBackgroundColor(), content = gui.GetContentColor();
    gui.SetColor(horse->MinimapColor);
    gui.SetBackgroundColor(horse->MinimapColor);
    gui.SetContentColor(horse->MinimapColor);
    gui.Box(strip.Marker(i, horse->TrackCompletionPercentage()), "", &MinimapItem);
    gui.SetColor(color);
    gui.SetBackgroundColor(background);
    gui.SetContentColor(content);
  }
  gui.EndGroup();
}

}  // namespace sv
