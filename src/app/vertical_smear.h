#pragma once
// The vertical motion smear of a picture: what a sprite looks like when it moves up or down fast
// enough to streak. Pure pixel arithmetic (no SDL), so the art cache can make a smeared copy of
// a raster once and draw it as one quad every frame.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sv {

// 32-bit pixels 0xAARRGGBB, row after row.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;
  uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// `source` smeared along y by `radius` rows: every pixel becomes a weighted mean of the pixels
// up to `radius` rows above and below it, the weights falling off linearly with distance (two
// box passes), taken on premultiplied colour so that transparent surroundings do not darken the
// edges. The result is 2 x `radius` rows taller, the picture centred in it, so the streak spills
// past both ends. A radius of 0 or less returns the picture unchanged.
PixelImage SmearVertically(const PixelImage& source, int radius);

}  // namespace sv
