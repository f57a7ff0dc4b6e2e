#include "flow/lobby.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "profile/pref_keys.h"

namespace sv {

namespace {
constexpr float kProfileWait = 0.1f;
constexpr float kGroupTop = 112;  // below the profile's coin, level and experience displays
constexpr float kArrowWidth = 40;
constexpr Color kLockedTint{0.62f, 0.6f, 0.72f, 1};  // a machine not reached yet is dimmed
constexpr float kDotSize = 16, kDotGap = 4;          // paging dots under the tile row
constexpr float kEmptySlotAlpha = 0.55f;             // a slot without a machine: a quiet "soon" tile
constexpr Vec2 kPosterPixels{400, 340};              // the posters' natural size
constexpr float kPosterTop = 0.45f;                  // of the screen height: under the lobby's title
constexpr float kPosterWidth = 400.0f / 480.0f;      // of the screen width
constexpr float kPosterStrip = 282.0f / 340.0f;      // where the poster's caption strip starts

// "Level N" on one line over the upper half of a locked tile.
const GuiStyle& LevelStyle() {
  static const GuiStyle style = [] {
    GuiStyle s = GuiSkin::Default().Get("label");
    s.fontSize = 11;
    s.bold = true;
    s.wordWrap = false;
    s.shrinkToFit = true;
    s.alignment = GuiAlign::MiddleCenter;
    s.textColor = {1, 0.84f, 0.29f, 1};
    s.background = {0.03f, 0.02f, 0.1f, 0.88f};
    s.cornerRadius = 5;
    s.padding = {1, 1, 0, 0};
    return s;
  }();
  return style;
}

GuiStyle ArrowStyle(const char* up, const char* down) {
  GuiStyle s = GuiSkin::Default().Get("picturebutton");
  s.textColor = {0, 0, 0, 0};  // the picture is the arrow; the text names the button
  s.backgroundTexture = {up, {40, 76}};
  s.heldTexture = {down, {40, 76}};
  return s;
}

const GuiStyle& PosterCaptionStyle() {
  static const GuiStyle style = [] {
    GuiStyle s = GuiSkin::Default().Get("title");
    s.fontSize = 18;
    return s;
  }();
  return style;
}

GuiTexture PosterOf(const LevelInfo& entry) {
  const bool placeholder = entry.Icon.name == Lobby::kPlaceholder;
  return {placeholder ? "coming_soon_logo_poster" : entry.Icon.name + "_poster", kPosterPixels};
}
}  // namespace

void LevelInfo::Inspect(FieldVisitor& v) {
  v.Field("Icon", Icon);
  v.Field("sceneName", sceneName);
  v.Field("levelToUnlock", levelToUnlock, AtLeast(0));
  v.Field("Locked", Locked);
}

Task Lobby::OnFirstActivation() {
  co_await Seconds(kProfileWait);
  // The search by name keeps a second lobby visit from creating another profile while the first
  // still exists.
  if (!engine().Find("UserData(Clone)") && userData)
    engine().Instantiate(userData, gameObject().position(), gameObject().rotation());
}

void Lobby::OnFrame() {
  if (engine().input().BackPressedThisFrame()) engine().LoadScene("Reelhaven");
}

int32_t Lobby::StoredLevel() const { return engine().prefs().GetInt(kLevel, 1); }

void Lobby::OnGui(Gui& gui) {
  const float width = gui.ScreenSize().x;
  if (!slotData.empty()) {
    const float groupWidth = 5 * buttonSize.x + 30;
    groupRect_ = {static_cast<float>(static_cast<int>(width) / 2) - groupWidth / 2, kGroupTop, groupWidth,
                  buttonSize.y + 10};
    gui.BeginGroup(groupRect_, &gui.Skin().Get("box"));
    const int shown = DrawEntries(gui, groupWidth);
    gui.EndGroup();
    DrawPoster(gui, shown);
  }
  DrawArrows(gui, width);
  DrawPageDots(gui, width);
}

int Lobby::DrawEntries(Gui& gui, float groupWidth) {
  const int32_t level = StoredLevel();
  int hovered = -1;
  std::vector<bool> filled(5, false);
  const float step = buttonSize.x + 5;
  const float pageShift = pageNumber * (groupWidth - 5);
  for (size_t i = 0; i < slotData.size(); ++i) {
    const LevelInfo& entry = slotData[i];
    if (!entry.Icon.valid()) continue;
    const Rect rect{static_cast<float>(i) * step + 5 - pageShift, 5, buttonSize.x, buttonSize.y};
    if (DrawEntry(gui, entry, rect, level)) hovered = static_cast<int>(i);
    const long slot = std::lround((rect.x - 5) / step);
    if (slot >= 0 && slot < 5) filled[static_cast<size_t>(slot)] = true;
  }
  DrawEmptySlots(gui, filled, step);
  return hovered;
}

// Slots of a page without a machine show a faint placeholder tile, so no page is a bare frame.
void Lobby::DrawEmptySlots(Gui& gui, const std::vector<bool>& filled, float step) {
  static const GuiTexture kSoon{"coming_soon_logo", {44, 66}};
  for (size_t slot = 0; slot < filled.size(); ++slot) {
    if (filled[slot]) continue;
    gui.Ornament({static_cast<float>(slot) * step + 5, 5, buttonSize.x, buttonSize.y}, kSoon,
                 GuiScaleMode::StretchToFill, kEmptySlotAlpha);
  }
}

bool Lobby::DrawEntry(Gui& gui, const LevelInfo& entry, Rect rect, int32_t level) {
  const bool placeholder = entry.Icon.name == kPlaceholder;
  const bool locked = level < entry.levelToUnlock && !placeholder;
  const Color tint = gui.GetColor();
  if (locked) gui.SetColor(kLockedTint);
  const bool pressed = gui.Button(rect, entry.Icon);
  gui.SetColor(tint);
  if (pressed) {
    if (StoredLevel() >= entry.levelToUnlock && !placeholder) engine().LoadScene(entry.sceneName);
  }
  const bool over = PointerOver(gui, groupRect_, rect);
  if (!locked) return over;
  gui.DrawTexture({rect.x + lockOffset.x, rect.y + lockOffset.y, lockSize.x, lockSize.y}, lockTexture);
  if (over)
    gui.Label({rect.x, rect.y, rect.w, rect.h * 0.5f}, "Level " + std::to_string(entry.levelToUnlock), &LevelStyle());
  return over;
}

// The machine the poster shows: the one under the pointer, else the first open one on this page;
// a page with none shows what its tiles promise, the poster of the machines to come.
const LevelInfo& Lobby::PosterEntry(int hovered) const {
  static const LevelInfo kComingSoon{{kPlaceholder, {44, 66}}, "", 0, false};
  if (hovered >= 0) return slotData[static_cast<size_t>(hovered)];
  const int32_t level = StoredLevel();
  const size_t first = static_cast<size_t>(std::max(0L, std::lround(pageNumber))) * kPerPage;
  for (size_t i = first; i < slotData.size() && i < first + kPerPage; ++i)
    if (slotData[i].Icon.valid() && slotData[i].Icon.name != kPlaceholder && level >= slotData[i].levelToUnlock)
      return slotData[i];
  return kComingSoon;
}

// Under the tile row, a large poster of a machine (PosterEntry) with what it takes to play it.
void Lobby::DrawPoster(Gui& gui, int hovered) {
  const int32_t level = StoredLevel();
  const LevelInfo* shown = &PosterEntry(hovered);
  const Vec2 screen = gui.ScreenSize();
  const float w = std::floor(screen.x * kPosterWidth), h = std::floor(w * kPosterPixels.y / kPosterPixels.x);
  const Rect poster{std::floor((screen.x - w) / 2), std::floor(screen.y * kPosterTop), w, h};
  gui.Ornament(poster, PosterOf(*shown));
  std::string caption = "New machines on the way";
  if (shown->Icon.name != kPlaceholder)
    caption = level >= shown->levelToUnlock ? "Ready to play" : "Reach level " + std::to_string(shown->levelToUnlock);
  const float strip = poster.y + h * kPosterStrip;
  gui.OrnamentText({poster.x + w * 0.2f, strip, w * 0.6f, h * (1 - kPosterStrip) - h * 0.04f}, caption,
                   PosterCaptionStyle());
}

void Lobby::DrawPageDots(Gui& gui, float screenWidth) {
  static const GuiTexture kDot{"gui_dot", {16, 16}}, kDotOn{"gui_dot_on", {16, 16}};
  const float row = kPages * kDotSize + (kPages - 1) * kDotGap;
  const float top = kGroupTop + buttonSize.y + 10 + 6;
  for (int page = 0; page < kPages; ++page) {
    const float x = std::floor(screenWidth / 2 - row / 2) + static_cast<float>(page) * (kDotSize + kDotGap);
    gui.Ornament({x, top, kDotSize, kDotSize}, std::lround(pageNumber) == page ? kDotOn : kDot);
  }
}

bool Lobby::PointerOver(const Gui& gui, Rect group, Rect entry) const {
  const Vec3 m = gui.Matrix();
  const Vec2 p = engine().input().PointerPosition();
  // The entry's rectangle is relative to the group, so the group's corner is added before scaling
  // to the pointer's screen units.
  const Rect screen{(group.x + entry.x) * m.x, (group.y + entry.y) * m.y, entry.w * m.x, entry.h * m.y};
  // Only the part of the entry inside the group box is on screen.
  const Rect clip{group.x * m.x, group.y * m.y, group.w * m.x, group.h * m.y};
  return screen.Contains(p) && clip.Contains(p);
}

void Lobby::DrawArrows(Gui& gui, float screenWidth) {
  const float height = buttonSize.y + 10;
  static const GuiStyle left = ArrowStyle("gui_arrow_left_up", "gui_arrow_left_down");
  static const GuiStyle right = ArrowStyle("gui_arrow_right_up", "gui_arrow_right_down");
  if (gui.Button({75, kGroupTop, kArrowWidth, height}, "<", &left) && pageNumber > 0) pageNumber -= 1;
  if (gui.Button({screenWidth - 115, kGroupTop, kArrowWidth, height}, ">", &right) && pageNumber < kPages - 1)
    pageNumber += 1;
}

void Lobby::Inspect(FieldVisitor& v) {
  v.Field("slotData", slotData);
  v.Field("buttonSize", buttonSize);
  v.Field("lockTexture", lockTexture);
  v.Field("lockSize", lockSize);
  v.Field("lockOffset", lockOffset);
  v.Field("menuNumber", menuNumber, kState);
  v.Field("pageOffset", pageOffset, kState);
  v.Field("pageNumber", pageNumber, kState);
}

}  // namespace sv
