/*
 * Finds the first "<svg" tag by plain text search, with no XML parser, and reads its size
 * attributes. Width and height win only when both are usable; otherwise the last two viewBox
 * numbers are taken. Any failure on the way ends in nullopt.
 */
#include "platform/svg_size.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace sv {
namespace {

constexpr float kLargestSide = 100000;  // pixels; anything larger is taken for garbage

bool Usable(float length) { return std::isfinite(length) && length > 0 && length <= kLargestSide; }

// The value of attribute `name` inside the tag text, or "" when absent.
std::string Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Requires whitespace before the name, so "stroke-width" is not taken for "width".
    const bool wordStart = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t';
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (wordStart && eq < tag.size() && tag[eq] == '=') {
      size_t open = eq + 1;
      while (open < tag.size() && tag[open] == ' ') ++open;
      if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) return {};
      // The value ends at the same kind of quote that opened it.
      const size_t close = tag.find(tag[open], open + 1);
      if (close == std::string_view::npos) return {};
      return std::string(tag.substr(open + 1, close - open - 1));
    }
    at += name.size();
  }
  return {};
}

// A length in pixels; percentages, unparsable text and sizes no picture has give 0.
float Length(const std::string& text) {
  if (text.empty() || text.find('%') != std::string::npos) return 0;
  // strtof stops at the first character that is not part of the number, so "24px" gives 24.
  const float length = std::strtof(text.c_str(), nullptr);
  return Usable(length) ? length : 0;
}

}  // namespace

std::optional<Vec2> SvgPixelSize(std::string_view svgText) {
  const size_t start = svgText.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = svgText.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svgText.substr(start + 4, end - start - 4);
  Vec2 size{Length(Attribute(tag, "width")), Length(Attribute(tag, "height"))};
  if (size.x > 0 && size.y > 0) return size;
  // "0 0 24 32" gives 24 by 32; the first two numbers are parsed but not used.
  const std::string box = Attribute(tag, "viewBox");
  float v[4] = {0, 0, 0, 0};
  const char* p = box.c_str();
  for (float& value : v) {
    char* next = nullptr;
    value = std::strtof(p, &next);
    // No number was read, so the box holds fewer than four.
    if (next == p) return std::nullopt;
    p = next;
    while (*p == ',' || *p == ' ') ++p;
  }
  if (Usable(v[2]) && Usable(v[3])) return Vec2{v[2], v[3]};
  return std::nullopt;
}

}  // namespace sv
