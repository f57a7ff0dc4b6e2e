/*
 * Draws one banner per GUI pass while the store reports unsaved changes, and keeps no state of its
 * own.
 */
#include "profile/save_notice.h"

#include "platform/engine.h"
#include "platform/gui.h"

namespace sv {

namespace {

constexpr Vec2 kDesignSize{480, 800};
// Below the top band of balance, level and experience, above the reels.
constexpr Rect kBanner{100, 122, 280, 28};

const GuiStyle& BannerStyle() {
  // Built on the first call and kept, so the address given to Label stays valid.
  static const GuiStyle style = [] {
    GuiStyle s;
    s.fontSize = 15;
    s.bold = true;
    s.alignment = GuiAlign::MiddleCenter;
    s.textColor = {1, 1, 1, 1};
    s.background = {0.878f, 0.259f, 0.306f, 0.92f};  // the game's danger red
    s.borderColor = {1, 0.86f, 0.86f, 1};
    s.borderWidth = 1.5f;
    s.cornerRadius = 14;
    return s;
  }();
  return style;
}

}  // namespace

void SaveNotice::OnGui(Gui& gui) {
  if (!engine().prefs().HoldsUnsavedChanges()) return;
  const Vec3 matrix = gui.Matrix();
  const Color color = gui.GetColor();
  const Vec2 screen = gui.ScreenSize();
  // Each axis scales by itself: a 960 x 1600 screen gives 2 and 2, which puts the banner at 200,
  // 244.
  gui.SetMatrix({screen.x / kDesignSize.x, screen.y / kDesignSize.y, 1});
  gui.SetColor({1, 1, 1, 1});
  gui.Label(kBanner, kSaveNoticeText, &BannerStyle());
  // Matrix and colour are shared GUI state, so whatever draws next must find them as they were.
  gui.SetMatrix(matrix);
  gui.SetColor(color);
}

}  // namespace sv
