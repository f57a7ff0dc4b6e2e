/*
 * Recognises a text wrapped whole in one colour tag and returns the inner text with its colour. If
 * the opening tag, closing tag or colour does not fit, the text comes back unchanged without a
 * colour.
 */
#include "app/text_markup.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace sv {

namespace {

constexpr const char* kOpen = "<color=";
constexpr const char* kClose = "</color>";

// Colour words in the game's palette (lime is the win colour).
std::optional<Color> NamedColor(const std::string& name) {
  static const std::array<std::pair<const char*, Color>, 7> kNames = {{
      {"lime", {0.486f, 1.0f, 0.42f, 1}},
      {"gold", {0.961f, 0.773f, 0.259f, 1}},
      {"red", {0.878f, 0.259f, 0.306f, 1}},
      {"white", {1, 1, 1, 1}},
      {"yellow", {1, 0.835f, 0.29f, 1}},
      {"cyan", {0.3f, 0.85f, 1, 1}},
      {"grey", {0.6f, 0.6f, 0.65f, 1}},
  }};
  for (const auto& [word, color] : kNames)
    if (name == word) return color;
  // "#ff8000" gives red 1, green 128 / 255 and blue 0.
  if (name.size() == 7 && name[0] == '#') {
    char* end = nullptr;
    const unsigned long rgb = std::strtoul(name.c_str() + 1, &end, 16);
    if (end && *end == '\0')
      return Color{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
  }
  return std::nullopt;
}

}  // namespace

MarkedText ParseColorMarkup(const std::string& text) {
  const std::string open(kOpen), close(kClose);
  // The length test keeps the two tags from sharing characters.
  if (text.rfind(open, 0) != 0 || text.size() < open.size() + close.size() ||
      text.compare(text.size() - close.size(), close.size(), close) != 0)
    return {text, std::nullopt};
  const size_t nameEnd = text.find('>', open.size());
  // In "<color=lime</color>" the first '>' belongs to the closing tag, so the text is left as
  // written.
  if (nameEnd == std::string::npos || nameEnd + close.size() > text.size()) return {text, std::nullopt};
  const auto color = NamedColor(text.substr(open.size(), nameEnd - open.size()));
  if (!color) return {text, std::nullopt};
  // For "<color=lime>Win</color>", nameEnd is 11 and the length is 23 - 8 - 11 - 1 = 3.
  return {text.substr(nameEnd + 1, text.size() - close.size() - nameEnd - 1), color};
}

}  // namespace sv
