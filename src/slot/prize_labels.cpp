// The pick bonus's prize labels: while the bonus runs, every chest whose prize is shown gets its
// value drawn over it in the GUI pass, in screen pixels at the chest's place as the bonus camera
// sees it, outlined in black and fading in: the picked ones large and gold,
// the others smaller, pale and dimmer, so the reveal tells what was won from what was missed.
// The chests hang below their point (scene art), so the numbers stand over the lids.
#include "platform/gui.h"
#include "platform/inspect.h"
#include "slot/ridod_ezora.h"
#include "platform/field_text.h"
#include "profile/coin_format.h"

namespace sv {

namespace {
constexpr float kLabelFontSize = 30;  // design-space units, scaled to the screen's width
constexpr float kMissedFontSize = 24;
constexpr Color kPickedColour{1.0f, 0.84f, 0.29f, 1};
constexpr Color kMissedColour{0.86f, 0.84f, 0.94f, 1};
constexpr float kLabelHalfWidth = 50;
constexpr float kLabelHalfHeight = 40;
constexpr Color kOutline{0, 0, 0, 1};
constexpr float kMissedOpacity = 0.9f;  // dimmer than the picked, still read against the wall

GuiStyle PrizeStyle(float scale, bool picked) {
  GuiStyle style;
  style.fontSize = (picked ? kLabelFontSize : kMissedFontSize) * scale;
  style.bold = true;
  style.alignment = GuiAlign::MiddleCenter;
  style.textColor = picked ? kPickedColour : kMissedColour;
  return style;
}
}  // namespace

void RidodEzora::DrawPrizeLabels(Gui& gui) {
  UserData* user = profile();
  Camera* camera = bonusInfo.bonusCamera.get();
  if (!user || !user->inBonusGame || !camera) return;
  const float s = gui.ScreenSize().x / native_width;
  const GuiStyle picked = PrizeStyle(s, true), missed = PrizeStyle(s, false);
  const float t = Clamp01(engine().deltaTime());
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) {
    if (!item.object) continue;
    auto* value = item.object->GetComponent<BonusObjectValue>();
    if (!value || !value->displayValue) continue;
    const Vec3 p = camera->WorldToScreenPoint(item.object->position());  // y already from the top
    item.valueOpacity = item.valueOpacity + (1 - item.valueOpacity) * t;
    gui.SetColor({1, 1, 1, item.valueOpacity * (item.picked ? 1 : kMissedOpacity)});
    const Rect rect{p.x - kLabelHalfWidth * s, p.y - kLabelHalfHeight * s, 2 * kLabelHalfWidth * s,
                    2 * kLabelHalfHeight * s};
    DrawOutline(gui, rect, FormatWhole(value->Value), kOutline, item.picked ? picked : missed);
  }
}

void RidodEzora::DrawOutline(Gui& gui, Rect position, const std::string& text, Color outColor, const GuiStyle& style) {
  const Color current = gui.GetColor();
  gui.SetColor(outColor);
  for (const float dx : {-1.0f, 1.0f}) gui.Label({position.x + dx, position.y, position.w, position.h}, text, &style);
  for (const float dy : {-1.0f, 1.0f}) gui.Label({position.x, position.y + dy, position.w, position.h}, text, &style);
  gui.SetColor(current);
  gui.Label(position, text, &style);
}

}  // namespace sv
