/*
 * Dims a rectangle with one box, its style built on first use and then shared.
 */
#include "slot/popup_veil.h"

namespace sv {

const GuiStyle& PopupVeilStyle() {
  static const GuiStyle style = [] {
    GuiStyle s;
    // Opacity 0.62 lets about 38% of the picture behind show through.
    s.background = {0.02f, 0.008f, 0.059f, 0.62f};
    return s;
  }();
  return style;
}

void DrawPopupVeil(Gui& gui, Rect screen) { gui.Box(screen, "", &PopupVeilStyle()); }

}  // namespace sv
