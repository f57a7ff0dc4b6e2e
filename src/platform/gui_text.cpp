/*
 * Breaks text into lines, then measures or places and draws them. BreakGuiText cuts at newlines
 * and hands each piece to BreakParagraph, which asks ImGui where to wrap and records each line
 * with its width. Measuring and drawing share this breaker, so the same wrap width gives both the
 * same lines. The lines hold pointers into the caller's text, which must outlive them.
 */
#include "platform/gui_text.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

namespace sv {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

float LineWidth(const ImFont& font, float pixelSize, const char* begin, const char* end) {
  while (end > begin && IsBlank(end[-1])) --end;  // trailing blanks do not push the alignment
  return font.CalcTextSizeA(pixelSize, FLT_MAX, 0, begin, end).x;
}

// True when `at` splits the first word of the line [begin, end).
bool InsideWord(const char* begin, const char* at, const char* end) {
  // Reading at[-1] needs `at` to lie past `begin`, which the caller ensures. With "abcdef gh", a
  // cut after "abc" is inside the first word; a cut after "abcdef g" is not, as a blank comes
  // earlier.
  if (at >= end || IsBlank(*at) || IsBlank(at[-1])) return false;
  return std::find_if(begin, at, IsBlank) == at;
}

// One past the first UTF-8 character at `s`, so a forced break never splits a character.
const char* NextCharacter(const char* s, const char* end) {
  unsigned int c = 0;
  const int bytes = ImTextCharFromUtf8(&c, s, end);
  return s + std::max(bytes, 1);
}

void BreakParagraph(const ImFont& font, float pixelSize, const char* s, const char* end, float wrapWidth,
                    std::vector<GuiTextLine>& lines) {
  // An empty paragraph still adds a line, so a blank line keeps its height.
  if (wrapWidth <= 0 || s == end) {
    lines.push_back({s, end, LineWidth(font, pixelSize, s, end)});
    return;
  }
  // ImGui's wrap call takes a scale, not a size: 26 pixels with a 13 pixel font is 2.
  const float scale = pixelSize / font.FontSize;
  while (s < end) {
    const char* wrap = font.CalcWordWrapPositionA(scale, s, end, wrapWidth);
    // Taking at least one character keeps the loop moving when nothing fits the width.
    if (wrap <= s) wrap = NextCharacter(s, end);
    // A word longer than the width is kept whole and overflows rather than being cut.
    if (InsideWord(s, wrap, end)) wrap = std::find_if(wrap, end, IsBlank);
    lines.push_back({s, wrap, LineWidth(font, pixelSize, s, wrap)});
    // Blanks at a wrap belong to neither line, so the next one starts on a word.
    s = wrap;
    while (s < end && IsBlank(*s)) ++s;
  }
}

// Centring a width of 40 between 10 and 110 gives 10 + 30 = 40. A line wider than the box spills
// equally on both sides.
float AlignedX(GuiAlign align, float left, float right, float width) {
  switch (align) {
    case GuiAlign::UpperCenter: case GuiAlign::MiddleCenter: case GuiAlign::LowerCenter:
      return left + (right - left - width) * 0.5f;
    case GuiAlign::UpperRight: case GuiAlign::MiddleRight: case GuiAlign::LowerRight:
      return right - width;
    default:
      return left;
  }
}

float AlignedY(GuiAlign align, float top, float bottom, float height) {
  switch (align) {
    case GuiAlign::MiddleLeft: case GuiAlign::MiddleCenter: case GuiAlign::MiddleRight:
      return top + (bottom - top - height) * 0.5f;
    case GuiAlign::LowerLeft: case GuiAlign::LowerCenter: case GuiAlign::LowerRight:
      return bottom - height;
    default:
      return top;
  }
}

}  // namespace

std::vector<GuiTextLine> BreakGuiText(const ImFont& font, float pixelSize, std::string_view text,
                                      float wrapWidth) {
  std::vector<GuiTextLine> lines;
  const char* s = text.data();
  const char* end = s + text.size();
  // Text ending in a newline gives a last empty line: "a\n" makes two.
  while (true) {
    const char* newline = std::find(s, end, '\n');
    BreakParagraph(font, pixelSize, s, newline, wrapWidth, lines);
    if (newline == end) break;
    s = newline + 1;
  }
  return lines;
}

ImVec2 MeasureGuiText(const ImFont& font, float pixelSize, std::string_view text, float wrapWidth) {
  // The breaker returns one line even for empty text, which would measure one line high.
  if (text.empty()) return {0, 0};
  const std::vector<GuiTextLine> lines = BreakGuiText(font, pixelSize, text, wrapWidth);
  float width = 0;
  for (const GuiTextLine& line : lines) width = std::max(width, line.width);
  return {width, pixelSize * static_cast<float>(lines.size())};
}

void DrawGuiText(ImDrawList& list, const ImFont& font, float pixelSize, ImVec2 min, ImVec2 max,
                 GuiAlign align, bool wrap, ImU32 color, std::string_view text) {
  if (text.empty() || pixelSize <= 0 || (color & IM_COL32_A_MASK) == 0) return;
  // A pixel of slack keeps text laid out at its own measured width on one line.
  const float wrapWidth = wrap ? std::max(max.x - min.x + 1.0f, 1.0f) : 0.0f;
  // The lower limit of 1 matters because a wrap width of 0 turns wrapping off.
  const std::vector<GuiTextLine> lines = BreakGuiText(font, pixelSize, text, wrapWidth);
  float y = AlignedY(align, min.y, max.y, pixelSize * static_cast<float>(lines.size()));
  for (const GuiTextLine& line : lines) {
    const float x = AlignedX(align, min.x, max.x, line.width);
    list.AddText(&font, pixelSize, ImVec2(x, y), color, line.begin, line.end);
    y += pixelSize;
  }
}

}  // namespace sv
