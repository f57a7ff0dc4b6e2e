// The short-balance hint: a spin refused because the balance cannot cover the bet (while the
// player still has 10 coins or more, so the gift popup does not open) shows a banner over the
// reels for a few seconds telling the player to lower the bet or the lines.
#include <algorithm>

#include "platform/gui.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr float kHintSeconds = 2.5f;
constexpr Rect kHintBox{40, 330, 400, 64};

const GuiStyle& HintStyle() {
  static const GuiStyle style = [] {
    GuiStyle s = GuiSkin::Default().Get("box");
    s.background = {0.12f, 0.02f, 0.10f, 0.92f};
    s.borderColor = {0.96f, 0.77f, 0.26f, 1};
    s.borderWidth = 2;
    s.cornerRadius = 16;
    s.fontSize = 18;
    s.bold = true;
    s.alignment = GuiAlign::MiddleCenter;
    s.textColor = {1.0f, 0.92f, 0.7f, 1};
    return s;
  }();
  return style;
}
}  // namespace

bool RidodEzora::BalanceShortFor(float cost) const {
  const UserData* user = profile();
  return user && !spinning && !user->inBonusGame && cost > user->coins && user->coins >= 10;
}

void RidodEzora::ShowShortBalanceHint() {
  shortBalanceHint = kHintSeconds;
  engine().log().Info("Spin refused: the balance does not cover the bet");
}

void RidodEzora::CountDownShortBalanceHint() {
  if (shortBalanceHint > 0) shortBalanceHint = std::max(0.0f, shortBalanceHint - engine().deltaTime());
}

void RidodEzora::DrawShortBalanceHint(Gui& gui) {
  if (shortBalanceHint <= 0) return;
  gui.Box(kHintBox, "Not enough coins for this bet\nLower the bet or the lines", &HintStyle());
}

}  // namespace sv
