#pragma once
// Text inside a rectangle: lines broken at newlines (and at the width when wrapping), each line
// placed by the alignment, drawn through an ImGui draw list at an exact pixel size.
#include <imgui.h>

#include <string_view>
#include <vector>

#include "platform/gui_style.h"

namespace sv {

struct GuiTextLine {
  const char* begin;
  const char* end;
  float width;  // pixels
};

// The lines of `text` at `pixelSize`; wrapWidth > 0 breaks lines between words at that width.
std::vector<GuiTextLine> BreakGuiText(const ImFont& font, float pixelSize, std::string_view text,
                                      float wrapWidth);

// Width of the widest line and height of all lines, in pixels.
ImVec2 MeasureGuiText(const ImFont& font, float pixelSize, std::string_view text, float wrapWidth);

// Draws `text` inside [min, max] at `pixelSize`, aligned; wraps at the box width when asked.
void DrawGuiText(ImDrawList& list, const ImFont& font, float pixelSize, ImVec2 min, ImVec2 max,
                 GuiAlign align, bool wrap, ImU32 color, std::string_view text);

}  // namespace sv
