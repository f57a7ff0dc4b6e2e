#pragma once
// Draws a packed texture (the card atlas): every piece's SVG rasterised at its rectangle's size
// and copied into one transparent image.
#include <SDL.h>

#include <functional>
#include <string>

#include "platform/assets.h"

namespace sv {

class Log;

// The SVG text of an art name ("" when missing).
using SvgText = std::function<std::string(const std::string&)>;

// A new RGBA surface of the packed texture's size (the caller frees it), or nullptr when it
// cannot be made. Missing or unreadable pieces are logged and left transparent.
SDL_Surface* DrawPackedTexture(const PackedTexture& packed, const SvgText& svg, Log* log);

}  // namespace sv
