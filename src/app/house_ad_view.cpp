/*
 * Draws ads straight onto an SDL renderer through two independent static calls, one for the banner
 * and one for the full-screen ad. The HouseAdScreen passed in decides whether there is anything to
 * draw. Layout is written in design pixels and multiplied by a single scale at the moment of
 * drawing, while pictures and text come from the caller's caches, so nothing is kept between
 * frames.
 */
#include "app/house_ad_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/art_cache.h"
#include "app/frame_renderer.h"
#include "app/text_cache.h"
#include "platform/house_ad_screen.h"

namespace sv {

namespace {

// Centred, as 80 + 320 + 80 = 480, and touching the bottom, as 776 + 24 = 800.
constexpr Rect kBanner{80, 776, 320, 24};  // along the bottom edge, below SPIN and the button row
constexpr Rect kCard{40, 90, 400, 620};
// Lies inside kCard, 40 pixels in from either side.
constexpr Rect kProgress{80, 660, 320, 10};

// The smaller ratio makes the whole design fit: 960 x 1200 gives 2 and 1.5, so 1.5 is used.
float DesignScale(Vec2 screenSize) { return std::min(screenSize.x / kDesignScreen.x, screenSize.y / kDesignScreen.y); }

// Position and size both scale from the viewport's top-left corner: at 1.5 kBanner becomes 120,
// 1164, 480, 36.
SDL_FRect Scaled(const Rect& r, float scale) { return {r.x * scale, r.y * scale, r.w * scale, r.h * scale}; }

void DrawArt(SDL_Renderer* renderer, ArtCache& art, const char* name, const Rect& r, float scale) {
  const SDL_FRect dst = Scaled(r, scale);
  // Asked for at its final size in pixels, so the scale is applied before the lookup. Art without
  // a texture is skipped.
  const ArtTexture picture = art.Get(name, dst.w, dst.h);
  if (picture.texture) SDL_RenderCopyF(renderer, picture.texture, nullptr, &dst);
}

void DrawText(SDL_Renderer* renderer, TextCache& text, const std::string& line, Vec2 centre, float height,
              float scale) {
  // The scale goes into the text height, and the picture is then drawn at its own size around the
  // centre, so it is not stretched.
  const TextTexture picture = text.Get(line, height * scale, true, TextAlign::Center);
  if (!picture.texture) return;
  const SDL_FRect dst{centre.x * scale - picture.width / 2.0f, centre.y * scale - picture.height / 2.0f,
                      static_cast<float>(picture.width), static_cast<float>(picture.height)};
  SDL_RenderCopyF(renderer, picture.texture, nullptr, &dst);
}

void FillRect(SDL_Renderer* renderer, const Rect& r, float scale, SDL_Color colour) {
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  const SDL_FRect dst = Scaled(r, scale);
  SDL_RenderFillRectF(renderer, &dst);
}

// The skin's round close button; while the ad cannot be closed yet, dimmed with the seconds left.
void RenderCloseButton(SDL_Renderer* renderer, ArtCache& art, TextCache& text, double wait, float scale) {
  const Rect& b = HouseAdView::kCloseButton;
  DrawArt(renderer, art, wait > 0 ? "gui_close_down" : "gui_close_up", b, scale);
  const Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
  // Rounding up keeps the number at 1 or more until the wait is over: 2.1 shows 3 and 0.2 shows 1.
  DrawText(renderer, text, wait > 0 ? std::to_string(static_cast<int>(std::ceil(wait))) : "X", centre, 26, scale);
}

void RenderAd(SDL_Renderer* renderer, ArtCache& art, TextCache& text, const HouseAd& ad, double wait, float scale,
              Vec2 screenSize) {
  // The veil is drawn first, so it darkens the game but not the card, button or label. It covers
  // the full screenSize, not just the scaled design area.
  SDL_SetRenderDrawColor(renderer, 6, 2, 20, 215);
  const SDL_FRect all{0, 0, screenSize.x, screenSize.y};
  SDL_RenderFillRectF(renderer, &all);
  const bool video = ad.kind == HouseAd::Kind::RewardedVideo;
  DrawArt(renderer, art, video ? "house_ad_video" : "house_ad_interstitial", kCard, scale);
  if (video) {
    // With a quarter of the video left this is 0.75, and the bar fills 240 of its 320 pixels. The
    // clamp below keeps it inside the track for any wait.
    const float done = static_cast<float>(1.0 - wait / HouseAdScreen::kVideoLength);
    FillRect(renderer, kProgress, scale, {20, 10, 40, 220});
    FillRect(renderer, {kProgress.x, kProgress.y, kProgress.w * std::clamp(done, 0.0f, 1.0f), kProgress.h}, scale,
             {120, 230, 120, 255});
    DrawText(renderer, text, wait > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(wait))) : "Reward ready",
             {240, 640}, 22, scale);
  }
  RenderCloseButton(renderer, art, text, wait, scale);
  DrawText(renderer, text, "Ad", {40, 46}, 18, scale);
}

}  // namespace

void HouseAdView::RenderBanner(SDL_Renderer* renderer, ArtCache& art, const HouseAdScreen& screen, Vec2 screenSize) {
  if (!screen.bannerVisible()) return;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  DrawArt(renderer, art, "house_ad_banner", kBanner, DesignScale(screenSize));
}

void HouseAdView::RenderFullScreen(SDL_Renderer* renderer, ArtCache& art, TextCache& text, const HouseAdScreen& screen,
                                   double now, Vec2 screenSize) {
  const auto& ad = screen.fullScreen();
  if (!ad) return;
  // The veil's alpha needs this: if the renderer were left on SDL_BLENDMODE_NONE, the fill would
  // hide the game completely.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  RenderAd(renderer, art, text, *ad, screen.SecondsUntilClosable(now), DesignScale(screenSize), screenSize);
}


}  // namespace sv
