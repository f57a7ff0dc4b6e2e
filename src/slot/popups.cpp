// The slot machine's GUI pass: the pick bonus's prize labels in screen pixels, then the three
// popups in the 480 x 800 design space (the double-payout offer, the boost choice and the
// out-of-money gift), each over a translucent box that dims the game behind it.
#include "platform/gui.h"
#include "slot/popup_veil.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr float kGiftCoins = 500;

// The popup's own area adds nothing to the veil: its picture is the popup.
const GuiStyle& BackdropStyle() {
  static const GuiStyle style = [] {
    GuiStyle s;
    s.background = {0, 0, 0, 0};
    return s;
  }();
  return style;
}

// The skin's pill buttons in capitals: gold grants something, violet declines.
GuiStyle Pill(const char* skinStyle, float fontSize) {
  GuiStyle s = GuiSkin::Default().Get(skinStyle);
  s.fontSize = fontSize;
  return s;
}

const GuiStyle& PrimaryStyle() {
  static const GuiStyle style = Pill("button", 17);
  return style;
}

// The boost choice's longer labels (14 px: the smallest text on a popup).
const GuiStyle& CompactPrimaryStyle() {
  static const GuiStyle style = Pill("button", 14);
  return style;
}

const GuiStyle& SecondaryStyle() {
  static const GuiStyle style = Pill("quietbutton", 17);
  return style;
}

// The quiet "never again" choice.
const GuiStyle& QuietStyle() {
  static const GuiStyle style = Pill("quietbutton", 14);
  return style;
}
}  // namespace

void RidodEzora::OnGui(Gui& gui) {
  // The prize labels work out their own pixel sizes, so they are drawn at scale 1.
  gui.SetMatrix({1, 1, 1});
  DrawPrizeLabels(gui);
  // DrawPrizeLabels leaves the last label's opacity in the GUI colour; without this the popups
  // would be drawn just as faint.
  gui.SetColor({1, 1, 1, 1});
  const Vec2 screen = gui.ScreenSize();
  // Width and height scale separately, so the design space fills the screen: 1080 x 1920 gives
  // 2.25 and 2.4.
  const Vec3 designScale{screen.x / native_width, screen.y / native_height, 1};
  if (doubleWin) {
    gui.SetMatrix(designScale);
    DrawDoubleWinPopup(gui);
  }
  if (isBoost) {
    gui.SetMatrix(designScale);
    DrawBoostPopup(gui);
  }
  if (isOutOfMoney) {
    gui.SetMatrix(designScale);
    DrawOutOfMoneyPopup(gui);
  }
  // Set again because no popup may have been open to set it.
  gui.SetMatrix(designScale);
  DrawShortBalanceHint(gui);
}

namespace {
// Dims the whole design space and opens the popup's group, centred, with its boxed background.
void BeginPopup(Gui& gui, float width, float height, float nativeWidth, float nativeHeight) {
  DrawPopupVeil(gui, {0, 0, nativeWidth, nativeHeight});
  gui.BeginGroup({(nativeWidth - width) / 2, (nativeHeight - height) / 2, width, height}, &BackdropStyle());
}
}  // namespace

void RidodEzora::DrawDoubleWinPopup(Gui& gui) {
  BeginPopup(gui, 480, 800, native_width, native_height);
  gui.DrawTexture({0, 0, 480, 800}, doubleWinImage);
  if (gui.Button({90, 400, 120, 50}, "Watch Now!", &PrimaryStyle())) {
    if (Connected()) {
      doubleWin = false;
      if (UserData* user = profile()) user->SetDoubleWinPayout();
      VideoAds();
    } else {
      SetShown(NoInternetPanel, true);
      doubleWin = false;
    }
  }
  if (gui.Button({270, 400, 120, 50}, "Not Now", &SecondaryStyle())) doubleWin = false;
  if (gui.Button({160, 487, 160, 50}, "Don't Offer Again", &QuietStyle())) {
    if (UserData* user = profile()) user->doubleWinEnabled = false;
    doubleWin = false;
  }
  gui.EndGroup();
}

void RidodEzora::DrawBoostPopup(Gui& gui) {
  BeginPopup(gui, 440, 760, native_width, native_height);
  gui.DrawTexture({20, 100, 400, 400}, boostImage);
  if (gui.Button({290, 260, 120, 50}, "Double Payout", &CompactPrimaryStyle())) {
    if (Connected()) {
      if (UserData* user = profile()) user->SetDoubleWinPayout();
      isBoost = false;
      VideoAds();
    } else {
      SetShown(NoInternetPanel, true);
      isBoost = false;
    }
  }
  if (gui.Button({290, 360, 120, 50}, "More bonus", &CompactPrimaryStyle())) {
    if (Connected()) {
      SetMoreBonus();
      isBoost = false;
      VideoAds();
    } else {
      SetShown(NoInternetPanel, true);
      isBoost = false;
    }
  }
  gui.EndGroup();
}

void RidodEzora::DrawOutOfMoneyPopup(Gui& gui) {
  BeginPopup(gui, 440, 760, native_width, native_height);
  gui.DrawTexture({0, 0, 440, 760}, outOfMoneyImage);
  if (gui.Button({160, 410, 120, 50}, "Get Coins!", &PrimaryStyle())) {
    isOutOfMoney = false;
    if (UserData* user = profile()) user->AddCoins(kGiftCoins, false, betIndex());
    VideoAds();
  }
  gui.EndGroup();
}

bool RidodEzora::Connected() { return engine().reachability().IsReachable(); }

void RidodEzora::Boost() {
  // Without a profile the choice stays shut, as the double payout is set on the profile.
  if (profile()) isBoost = true;
}

}  // namespace sv
