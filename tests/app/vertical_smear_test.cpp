#include "app/vertical_smear.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace sv {
namespace {

constexpr uint32_t kOpaqueWhite = 0xffffffff;

// A one-pixel-wide column `rows` tall, `lit` rows of `colour` in its middle on transparent.
PixelImage Column(int rows, int lit, uint32_t colour = kOpaqueWhite) {
  PixelImage image{1, rows, std::vector<uint32_t>(static_cast<size_t>(rows), 0)};
  for (int y = (rows - lit) / 2; y < (rows - lit) / 2 + lit; ++y) image.argb[static_cast<size_t>(y)] = colour;
  return image;
}

int Alpha(uint32_t argb) { return static_cast<int>(argb >> 24); }

TEST(VerticalSmearTest, GrowsByTheRadiusAtBothEndsAndLeavesAZeroRadiusAlone) {
  const PixelImage sharp = Column(10, 4);
  struct Case {
    int radius, height;
  } cases[] = {{0, 10}, {-3, 10}, {1, 12}, {5, 20}, {8, 26}};
  for (const Case& c : cases) {
    const PixelImage smeared = SmearVertically(sharp, c.radius);
    EXPECT_EQ(smeared.width, 1) << "radius " << c.radius;
    EXPECT_EQ(smeared.height, c.height) << "radius " << c.radius;
  }
  EXPECT_EQ(SmearVertically(sharp, 0).argb, sharp.argb);
}

// A smear, not copies: coverage falls off without a bump from the middle to both ends, reaches
// exactly as far as the radius, and keeps the picture's total coverage.
TEST(VerticalSmearTest, FallsOffSmoothlyToTheRadiusAndKeepsTheCoverage) {
  for (int radius : {2, 7, 12}) {
    const PixelImage sharp = Column(20, 8);
    const PixelImage smeared = SmearVertically(sharp, radius);
    const int middle = smeared.height / 2;
    for (int y = middle; y + 1 < smeared.height; ++y)
      EXPECT_GE(Alpha(smeared.At(0, y)), Alpha(smeared.At(0, y + 1))) << "radius " << radius << " row " << y;
    for (int y = middle; y > 0; --y)
      EXPECT_GE(Alpha(smeared.At(0, y)), Alpha(smeared.At(0, y - 1))) << "radius " << radius << " row " << y;
    // The lit rows were 6..13 of the picture, now radius rows lower in the taller image.
    const int top = 6 + radius, bottom = 13 + radius;
    EXPECT_GT(Alpha(smeared.At(0, top - radius + 1)), 0) << "radius " << radius;
    EXPECT_EQ(Alpha(smeared.At(0, top - radius - 1)), 0) << "radius " << radius;
    EXPECT_GT(Alpha(smeared.At(0, bottom + radius - 1)), 0) << "radius " << radius;
    EXPECT_EQ(Alpha(smeared.At(0, bottom + radius + 1)), 0) << "radius " << radius;
    int before = 0, after = 0;
    for (uint32_t p : sharp.argb) before += Alpha(p);
    for (uint32_t p : smeared.argb) after += Alpha(p);
    EXPECT_NEAR(after, before, 255 / 10 + smeared.height) << "radius " << radius;
  }
}

// The smear is taken on premultiplied colour: the faint ends keep the picture's colour instead of
// turning dark where it mixes with the transparent surroundings.
TEST(VerticalSmearTest, FaintEndsKeepThePicturesColour) {
  const uint32_t red = 0xffff0000;
  const PixelImage smeared = SmearVertically(Column(12, 4, red), 6);
  for (int y = 0; y < smeared.height; ++y) {
    const uint32_t p = smeared.At(0, y);
    if (Alpha(p) < 8) continue;  // rounding dominates the faintest rows
    EXPECT_GE((p >> 16) & 0xff, 250u) << "row " << y;
    EXPECT_LE(p & 0xffff, 0x0303u) << "row " << y;
  }
}

}  // namespace
}  // namespace sv
