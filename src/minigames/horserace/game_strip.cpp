// The race's progress strip, drawn in every GUI pass once the race has started: a box across the
// top of the design space with one marker per runner in its own colour, sliding with its progress,
// each under a badge with the runner's track number (ornaments: the recorded items stay the
// strip and its markers).
#include <string>


#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/progress_strip.h"
#include "platform/engine.h"
#include "platform/gui.h"

namespace sv {

namespace {
constexpr Vec2 kBadgeSize{25, 13};  // a little taller than a row: neighbours may overlap slightly
constexpr float kBadgeFont = 11;
constexpr Color kBadgeRim{0.04f, 0.06f, 0.18f, 1};
constexpr Color kPlayerRim{0.96f, 0.77f, 0.26f, 1};
constexpr Color kDarkDigits{0.04f, 0.06f, 0.18f, 1};

// Dark digits on light silks, white ones on dark silks.
Color DigitColor(Color silk) {
  const float luminance = 0.299f * silk.r + 0.587f * silk.g + 0.114f * silk.b;
  return luminance > 0.55f ? kDarkDigits : Color{1, 1, 1, 1};
}
}  // namespace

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
    DrawBadge(gui, strip, i, *horse);
  }
  gui.EndGroup();
}

void Game::DrawBadge(Gui& gui, const ProgressStrip& strip, size_t index, const sv::Horse& horse) const {
  if (horse.TrackNumber <= 0) return;
  const bool players = &horse == playerHorse.get();
  const Rect badge = strip.Badge(index, horse.TrackCompletionPercentage(), kBadgeSize);
  GuiStyle plate;
  plate.background = horse.MinimapColor;
  plate.borderColor = players ? kPlayerRim : kBadgeRim;
  plate.borderWidth = players ? 1.6f : 1;
  plate.cornerRadius = badge.h / 2;
  gui.OrnamentBox(badge, plate);
  GuiStyle digits;
  digits.fontSize = kBadgeFont;
  digits.bold = true;
  digits.alignment = GuiAlign::MiddleCenter;
  digits.textColor = DigitColor(horse.MinimapColor);
  gui.OrnamentText(badge, std::to_string(horse.TrackNumber), digits);
}

}  // namespace sv
