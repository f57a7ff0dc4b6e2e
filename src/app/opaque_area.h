#pragma once
// The part of a picture that is fully opaque: a rectangle anything drawn under it cannot show
// through, so pictures it covers need not be drawn at all.
#include <SDL.h>

#include "platform/geometry.h"

namespace sv {

// A large rectangle of `surface` (a 32-bit surface) in which every pixel is fully opaque, in
// texture coordinates 0..1; empty (w or h 0) when the centre pixel is not opaque. Sides inside
// the picture are moved in by one pixel, so that linear filtering never blends in a pixel from
// outside; sides on the picture's edge stay at exactly 0 or 1.
Rect OpaqueArea(SDL_Surface* surface);

}  // namespace sv
