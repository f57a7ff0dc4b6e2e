#include "app/vertical_smear.h"

#include <algorithm>
#include <array>

namespace sv {
namespace {

using Premultiplied = std::array<uint32_t, 4>;  // a, r, g, b, each 0..255 scaled by alpha

Premultiplied Premultiply(uint32_t argb) {
  const uint32_t a = argb >> 24;
  return {a, ((argb >> 16) & 0xff) * a / 255, ((argb >> 8) & 0xff) * a / 255, (argb & 0xff) * a / 255};
}

uint32_t Straight(const Premultiplied& p) {
  if (p[0] == 0) return 0;
  const auto channel = [&](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + p[0] / 2) / p[0]); };
  return (p[0] << 24) | (channel(p[1]) << 16) | (channel(p[2]) << 8) | channel(p[3]);
}

// One column of premultiplied pixels averaged over a window of 2 x `half` + 1 rows (rows outside
// the column count as transparent), with a running sum per channel.
void BoxColumn(const std::vector<Premultiplied>& in, std::vector<Premultiplied>& out, int half) {
  const int n = static_cast<int>(in.size());
  const uint32_t window = 2 * static_cast<uint32_t>(half) + 1;
  Premultiplied sum{};
  for (int y = 0; y < std::min(half, n); ++y)
    for (int k = 0; k < 4; ++k) sum[k] += in[y][k];
  for (int y = 0; y < n; ++y) {
    if (y + half < n)
      for (int k = 0; k < 4; ++k) sum[k] += in[y + half][k];
    for (int k = 0; k < 4; ++k) out[y][k] = (sum[k] + window / 2) / window;
    if (y - half >= 0)
      for (int k = 0; k < 4; ++k) sum[k] -= in[y - half][k];
  }
}

}  // namespace

PixelImage SmearVertically(const PixelImage& source, int radius) {
  if (radius <= 0 || source.width <= 0 || source.height <= 0) return source;
  // Two boxes whose half-widths add up to the radius make a triangle of weights.
  const int first = radius / 2, second = radius - first;
  PixelImage out{source.width, source.height + 2 * radius, {}};
  out.argb.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  std::vector<Premultiplied> column(static_cast<size_t>(out.height)), pass(column.size());
  for (int x = 0; x < source.width; ++x) {
    std::fill(column.begin(), column.end(), Premultiplied{});
    for (int y = 0; y < source.height; ++y) column[static_cast<size_t>(y + radius)] = Premultiply(source.At(x, y));
    BoxColumn(column, pass, first);
    BoxColumn(pass, column, second);
    for (int y = 0; y < out.height; ++y)
      out.argb[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] = Straight(column[static_cast<size_t>(y)]);
  }
  return out;
}

}  // namespace sv
