#pragma once
// The dark veil every popup and panel of the slot lays over the game behind it: the colour of the
// panels' "popup_dim" picture, drawn by the GUI popups as a box over the whole screen.
#include "platform/gui.h"

namespace sv {

const GuiStyle& PopupVeilStyle();

// Dims `screen` (in the GUI's current matrix) with the veil.
void DrawPopupVeil(Gui& gui, Rect screen);

}  // namespace sv
