#pragma once
// Colour markup in shown texts: a text wrapped as "<color=NAME>...</color>" (NAME a colour word
// such as "lime", or "#rrggbb") is drawn without the tags, in that colour. Anything else is
// drawn as written.
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace sv {

struct MarkedText {
  std::string text;            // what to draw
  std::optional<Color> color;  // the wrapper's colour, if any
};

MarkedText ParseColorMarkup(const std::string& text);

}  // namespace sv
