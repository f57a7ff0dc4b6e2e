/*
 * Builds the atlas image on the CPU: a cleared surface receives the pieces one by one, each
 * rasterised from its SVG text and then released. A piece that fails leaves its area transparent
 * and does not stop the others.
 */
#include "app/packed_art.h"

#include <SDL_image.h>

#include <cmath>

#include "platform/log.h"

namespace sv {
namespace {

SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
  if (svg.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  // The loader leaves the stream open, so it is closed here on success and failure alike. The
  // stream reads straight from the string, which must live until then.
  SDL_RWclose(rw);
  return surface;
}

}  // namespace

SDL_Surface* DrawPackedTexture(const PackedTexture& packed, const SvgText& svg, Log* log) {
  const int width = static_cast<int>(std::lround(packed.pixels.x));
  const int height = static_cast<int>(std::lround(packed.pixels.y));
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!target) return nullptr;
  SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 0));
  for (const PackedTexture::Piece& piece : packed.pieces) {
    const SDL_Rect rect{static_cast<int>(piece.pixels.x), static_cast<int>(piece.pixels.y),
                        static_cast<int>(std::lround(piece.pixels.w)), static_cast<int>(std::lround(piece.pixels.h))};
    SDL_Surface* picture = RasteriseSvg(svg(piece.art), rect.w, rect.h);
    if (!picture) {
      if (log) log->Warn("art missing or unreadable in " + packed.name + ": " + piece.art);
      continue;
    }
    // Copy the picture's pixels as they are, alpha included, instead of blending them.
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    // The blit may write the clipped rectangle back, so it gets a copy. Scaling fills the piece's
    // area even if the raster came back in another size.
    SDL_Rect at = rect;
    SDL_BlitScaled(picture, nullptr, target, &at);
    SDL_FreeSurface(picture);
  }
  return target;
}

}  // namespace sv
