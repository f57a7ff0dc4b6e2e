#include "flow/lobby.h"

#include "platform/game_object.h"
#include "platform/gui.h"
#include "profile/pref_keys.h"

namespace sv {

namespace {
constexpr float kProfileWait = 0.1f;
constexpr float kGroupTop = 112;  // below the profile's coin, level and experience displays
constexpr float kArrowWidth = 40;
}  // namespace

void LevelInfo::Inspect(FieldVisitor& v) {
  v.Field("Icon", Icon);
  v.Field("sceneName", sceneName);
  v.Field("levelToUnlock", levelToUnlock, AtLeast(0));
  v.Field("Locked", Locked);
}

Task Lobby::OnFirstActivation() {
  co_await Seconds(kProfileWait);
  if (!engine().Find("UserData(Clone)") && userData)
    engine().Instantiate(userData, gameObject().position(), gameObject().rotation());
}

int32_t Lobby::StoredLevel() const { return engine().prefs().GetInt(kLevel, 1); }

void Lobby::OnGui(Gui& gui) {
  const float width = gui.ScreenSize().x;
  if (!slotData.empty()) {
    const float groupWidth = 5 * buttonSize.x + 30;
    groupRect_ = {static_cast<float>(static_cast<int>(width) / 2) - groupWidth / 2, kGroupTop, groupWidth,
                  buttonSize.y + 10};
    gui.BeginGroup(groupRect_, &gui.Skin().Get("box"));
    DrawEntries(gui, groupWidth);
    gui.EndGroup();
  }
  DrawArrows(gui, width);
}

void Lobby::DrawEntries(Gui& gui, float groupWidth) {
  const int32_t level = StoredLevel();
  for (size_t i = 0; i < slotData.size(); ++i) {
    const LevelInfo& entry = slotData[i];
    if (!entry.Icon.valid()) continue;
    const Rect rect{static_cast<float>(i) * (buttonSize.x + 5) + 5 - pageNumber * (groupWidth - 5), 5, buttonSize.x,
                    buttonSize.y};
    DrawEntry(gui, entry, rect, level);
  }
}

void Lobby::DrawEntry(Gui& gui, const LevelInfo& entry, Rect rect, int32_t level) {
  const bool placeholder = entry.Icon.name == kPlaceholder;
  if (gui.Button(rect, entry.Icon)) {
    if (StoredLevel() >= entry.levelToUnlock && !placeholder) engine().LoadScene(entry.sceneName);
  }
  if (level >= entry.levelToUnlock || placeholder) return;
  gui.DrawTexture({rect.x + lockOffset.x, rect.y + lockOffset.y, lockSize.x, lockSize.y}, lockTexture);
  if (PointerOver(gui, groupRect_, rect))
    gui.Label({rect.x, rect.y, rect.w, rect.h * 0.5f}, "Level " + std::to_string(entry.levelToUnlock));
}

bool Lobby::PointerOver(const Gui& gui, Rect group, Rect entry) const {
  const Vec3 m = gui.Matrix();
  const Vec2 p = engine().input().PointerPosition();
  const Rect screen{(group.x + entry.x) * m.x, (group.y + entry.y) * m.y, entry.w * m.x, entry.h * m.y};
  // Only the part of the entry inside the group box is on screen.
  const Rect clip{group.x * m.x, group.y * m.y, group.w * m.x, group.h * m.y};
  return screen.Contains(p) && clip.Contains(p);
}

void Lobby::DrawArrows(Gui& gui, float screenWidth) {
  const float height = buttonSize.y + 10;
  if (gui.Button({75, kGroupTop, kArrowWidth, height}, "<") && pageNumber > 0) pageNumber -= 1;
  if (gui.Button({screenWidth - 115, kGroupTop, kArrowWidth, height}, ">") && pageNumber < kPages - 1)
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
