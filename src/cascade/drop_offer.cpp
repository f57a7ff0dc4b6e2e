// The offer popup that the bet-up button opens: a 300 x 300 box centred in the 480 x 800 design
// space holding the offer's picture and three buttons, each of which only closes it; the back key
// closes it too.
#include "cascade/drop_verer.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "slot/popup_veil.h"

namespace sv {

namespace {
constexpr float kBoxSize = 300;
}  // namespace

void DropVerer::OnGui(Gui& gui) {
  if (!doubleWin) return;
  const Vec2 screen = gui.ScreenSize();
  gui.SetMatrix({screen.x / native_width, screen.y / native_height, 1});
  gui.SetColor({1, 1, 1, 1});
  const Rect box{(native_width - kBoxSize) / 2, (native_height - kBoxSize) / 2, kBoxSize, kBoxSize};
  // The game behind dims like under the slot's popups (an ornament: the offer's items stay its own).
  gui.OrnamentBox({0, 0, native_width, native_height}, PopupVeilStyle());
  gui.Box(box, "");
  gui.BeginGroup(box);
  // The picture keeps its own shape: a square one fills the box, any other is fitted inside it.
  gui.DrawTexture({0, 0, kBoxSize, kBoxSize}, doubleWinImage, GuiScaleMode::ScaleToFit);
  if (gui.Button({20, 160, 100, 50}, "Watch Now!")) doubleWin = false;
  // Declining is the skin's quiet violet; accepting its gold.
  const GuiStyle& quiet = gui.Skin().Get("quietbutton");
  if (gui.Button({180, 160, 100, 50}, "Not Now", &quiet)) doubleWin = false;
  if (gui.Button({90, 230, 120, 50}, "Don't Offer Again", &quiet)) doubleWin = false;
  gui.EndGroup();
  gui.SetMatrix({1, 1, 1});
}

// The back key closes the offer popup when it is up, otherwise it goes back to the lobby as the
// lobby button does.
void DropVerer::BackKey() {
  if (!engine().input().BackPressedThisFrame()) return;
  if (doubleWin) doubleWin = false;
  else Lobby();
}

}  // namespace sv
