/*
 * Turns strings into outlined text textures and keeps them while they are in use. Get converts a
 * line height to a point size, looks the picture up by text, size, weight and alignment, and on a
 * miss has Render draw it with a pair of fonts that Font opens once per size and weight. EndFrame
 * advances the frame counter that Get stamps on pictures and drops those unused for too long.
 * Without SDL_ttf or a font file, Get returns an empty TextTexture.
 */
#include "app/text_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/font_lookup.h"
#include "platform/log.h"

namespace sv {
namespace {

constexpr int kProbePoints = 100;
constexpr Uint8 kOutlineAlpha = 150;

// Grows with the text but never falls below one pixel: 56 points give 4, and 10 points give 0,
// raised to 1.
int OutlineWidth(int pointSize) { return std::max(1, pointSize / 14); }

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, TextAlign align) {
  TTF_SetFontWrappedAlign(font, WrapAlign(align));
  // White lets Compose turn the outline black by colour modulation. A wrap length of 0 breaks
  // lines only at newlines.
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
}

// The outline in black under the white fill, the outline nudged down a little like a shadow.
SDL_Surface* Compose(SDL_Surface* outline, SDL_Surface* fill, int pad) {
  // The extra rows at the bottom make room for the lowered outline. With a pad of 4 the shadow is
  // 2: a fill of 100 by 40 needs at least 108 by 50, with the outline at 0, 2 and the fill at 4,
  // 4.
  const int shadow = std::max(1, pad / 2);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(outline->w, fill->w + 2 * pad),
                                                    std::max(outline->h, fill->h + 2 * pad) + shadow, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Starts fully transparent, so only the glyphs and their outline show when the texture is
  // blended.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  SDL_SetSurfaceColorMod(outline, 0, 0, 0);
  SDL_SetSurfaceAlphaMod(outline, kOutlineAlpha);
  SDL_SetSurfaceBlendMode(outline, SDL_BLENDMODE_BLEND);
  SDL_Rect under{0, shadow, outline->w, outline->h};
  SDL_BlitSurface(outline, nullptr, out, &under);
  SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
  SDL_Rect over{pad, pad, fill->w, fill->h};
  SDL_BlitSurface(fill, nullptr, out, &over);
  return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log* log) : renderer_(renderer), log_(log) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_ && log_) log_->Warn(std::string("text off: ") + TTF_GetError());
}

TextCache::~TextCache() {
  // Textures and fonts go first, because fonts must be closed before TTF_Quit.
  for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.picture.texture);
  for (auto& [key, pair] : fonts_) {
    if (pair.fill) TTF_CloseFont(pair.fill);
    if (pair.outline) TTF_CloseFont(pair.outline);
  }
  if (ttfReady_) TTF_Quit();
}

const FontFile& TextCache::FileOf(bool bold) {
  std::optional<FontFile>& file = files_[bold ? 1 : 0];
  // A failed search is stored as well, with its empty path, so each weight is looked up and
  // reported once.
  if (!file) {
    file = FindFontFile(kGameFontFamily, bold);
    if (file->path.empty() && log_) log_->Error(file->problem + " (Debian package " + kGameFontPackage + ")");
  }
  return *file;
}

TextCache::FontPair* TextCache::Font(int pointSize, bool bold) {
  if (!ttfReady_) return nullptr;
  const FontFile& file = FileOf(bold);
  if (file.path.empty()) return nullptr;
  auto [it, added] = fonts_.try_emplace({pointSize, bold});
  // A pair that fails to open stays in the map with its null handles, so later calls do not try
  // the file again.
  if (added) {
    it->second.fill = TTF_OpenFont(file.path.c_str(), pointSize);
    // The outline width is a setting of the font itself, so a second handle saves switching it
    // back and forth for each text.
    it->second.outline = TTF_OpenFont(file.path.c_str(), pointSize);
    if (it->second.outline) TTF_SetFontOutline(it->second.outline, OutlineWidth(pointSize));
  }
  if (!it->second.fill || !it->second.outline) {
    if (!warned_ && log_) log_->Warn("font unreadable: " + file.path + ": " + TTF_GetError());
    warned_ = true;
    return nullptr;
  }
  return &it->second;
}

int TextCache::PointSizeFor(float lineHeightPixels, bool bold) {
  FontPair* probe = Font(kProbePoints, bold);
  // SDL_ttf gives the line skip in whole pixels, so measuring at 100 points keeps the rounding
  // near one percent. With a skip of 117 the ratio is 1.17, and a line height of 35 pixels gives
  // 29.9, so 30 points.
  const float skipPerPoint = probe ? TTF_FontLineSkip(probe->fill) / static_cast<float>(kProbePoints) : 1.17f;
  const int points = static_cast<int>(std::lround(lineHeightPixels / skipPerPoint));
  return std::clamp(points, kMinPixels, kMaxPixels);
}

TextTexture TextCache::Render(const std::string& text, int pointSize, bool bold, TextAlign align) {
  FontPair* font = Font(pointSize, bold);
  if (!font) return {};
  SDL_Surface* fill = RenderLines(font->fill, text, align);
  SDL_Surface* outline = fill ? RenderLines(font->outline, text, align) : nullptr;
  const int pad = OutlineWidth(pointSize);
  SDL_Surface* composed = outline ? Compose(outline, fill, pad) : nullptr;
  TextTexture picture;
  if (composed) {
    picture.texture = SDL_CreateTextureFromSurface(renderer_, composed);
    picture.width = composed->w;
    picture.height = composed->h;
    picture.innerWidth = fill->w;
    picture.innerHeight = fill->h;
    picture.padding = pad;
    picture.lineHeight = TTF_FontLineSkip(font->fill);
    picture.lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
  }
  if (picture.texture) {
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
  }
  // Reached on success and failure alike; SDL_FreeSurface ignores null, so steps that were not
  // reached need no check.
  SDL_FreeSurface(composed);
  SDL_FreeSurface(outline);
  SDL_FreeSurface(fill);
  return picture;
}

TextTexture TextCache::Get(const std::string& text, float lineHeightPixels, bool bold, TextAlign align) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // heights.
  if (text.empty() || !(lineHeightPixels > 0)) return {};
  const int points = PointSizeFor(lineHeightPixels, bold);
  // The key holds the rounded point size, not the height asked for, so nearly equal heights share
  // one picture.
  Key key{text, points, bold, align};
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    TextTexture picture = Render(text, points, bold, align);
    // A failure is not cached, so the next call for this text tries again.
    if (!picture.texture) return {};
    it = textures_.emplace(std::move(key), Cached{picture, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.picture;
}

void TextCache::EndFrame() {
  ++frame_;
  std::erase_if(textures_, [this](auto& item) {
    // The counter has already moved on, so a picture used in the frame just ended has an age of 1.
    if (frame_ - item.second.lastUsed <= kUnusedFramesKept) return false;
    SDL_DestroyTexture(item.second.picture.texture);
    return true;
  });
}

}  // namespace sv
