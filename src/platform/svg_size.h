#pragma once
// The natural pixel size of an SVG picture, read from its root element's width/height (or its
// viewBox when those are missing), without rasterising it.
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace sv {

// Width and height in pixels, or nullopt when the text has no usable <svg> size (each side above 0
// and at most 100,000 pixels).
std::optional<Vec2> SvgPixelSize(std::string_view svgText);

}  // namespace sv
