/*
 * Checks that the shipped logo's SVG text is cropped to a square around its star, then rasterised
 * into an icon surface at several sizes.
 */
#include "app/app_icon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace sv {
namespace {

std::string ShippedLogo() {
  std::ifstream in(LogoFile(STARVAULT_DATA_DIR), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Uint8 AlphaAt(SDL_Surface* surface, int x, int y) {
  // The pitch is the row length in bytes and may include padding, so it is divided by the four
  // bytes of a pixel rather than replaced by the width.
  const Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
  return a;
}

TEST(AppIconTest, TheRootsSizeBecomesTheIconsSquareAndTheRestStays) {
  // The viewBox, width and height change in place whichever quotes they use; the declaration and
  // the path must come through untouched.
  const std::string cropped = IconSvg(R"(<?xml version="1.0"?><svg xmlns="x" viewBox="0 0 360 200" width='360' height="200"><path d="M0 0"/></svg>)");
  EXPECT_EQ(cropped, R"(<?xml version="1.0"?><svg xmlns="x" viewBox="118 9 124 124" width="124" height="124"><path d="M0 0"/></svg>)");
  EXPECT_EQ(IconSvg("no picture here"), "");
}

TEST(AppIconTest, TheLogosStarFillsTheMiddleOfEverySize) {
  const std::string logo = ShippedLogo();
  ASSERT_FALSE(logo.empty());
  for (int pixels : {16, 64, 256}) {
    SDL_Surface* icon = RenderAppIcon(logo, pixels);
    ASSERT_NE(icon, nullptr) << pixels;
    EXPECT_EQ(icon->w, pixels);
    EXPECT_EQ(icon->h, pixels);
    EXPECT_EQ(AlphaAt(icon, pixels / 2, pixels / 2), 255) << pixels;  // the star's body is opaque
    SDL_FreeSurface(icon);
  }
  // Zero pixels gives no surface, so there is nothing to free.
  EXPECT_EQ(RenderAppIcon(logo, 0), nullptr);
}

}  // namespace
}  // namespace sv
