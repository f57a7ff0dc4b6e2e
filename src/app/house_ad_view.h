#pragma once
// Draws the house ads of the ad network stand-ins over the game: the banner strip at the bottom,
// and a full-screen interstitial or rewarded video with its countdown and close button. The
// window routes presses to the close button while a full-screen ad is up.
#include <SDL.h>

#include "platform/geometry.h"
#include "platform/house_ad_screen.h"

namespace sv {

class ArtCache;
class TextCache;

class HouseAdView {
 public:
  // Where the close button sits, in 480 x 800 design pixels: above the card's top-right corner.
  static constexpr Rect kCloseButton = HouseAdScreen::kCloseButton;

  // Both draw into the current viewport, which is `screenSize` pixels. The banner goes under the
  // GUI (a popup's veil dims it like the game), a full-screen ad over everything.
  static void RenderBanner(SDL_Renderer* renderer, ArtCache& art, const HouseAdScreen& screen, Vec2 screenSize);
  static void RenderFullScreen(SDL_Renderer* renderer, ArtCache& art, TextCache& text, const HouseAdScreen& screen,
                               double now, Vec2 screenSize);
};

}  // namespace sv
