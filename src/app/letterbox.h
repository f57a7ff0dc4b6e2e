#pragma once
// Fitting the portrait design screen into a window of any shape: the largest centred rectangle
// with the design's aspect ratio, in whole pixels, with dark bars around it. The render target
// of the game is that rectangle, so its size is the engine's screen size.
#include "platform/geometry.h"

namespace sv {

// The rectangle of `window` (pixels) that shows the game, keeping design.x : design.y.
Rect LetterboxRect(Vec2 window, Vec2 design);
// A point of the window (pixels) in render-target pixels (may lie outside the target).
inline Vec2 WindowToTarget(Vec2 windowPixel, Rect box) { return {windowPixel.x - box.x, windowPixel.y - box.y}; }

}  // namespace sv
