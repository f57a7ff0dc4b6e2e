#pragma once
// Text pictures for one SDL renderer, made with SDL_ttf in the game's font family (bold or regular): white glyphs
// on a soft dark outline, so the drawer tints them to any colour with the outline staying dark.
// Pictures are kept by (text, pixel size, weight, alignment) and released when unused for a while.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/font_lookup.h"

namespace sv {

class Log;

enum class TextAlign { Left, Center, Right };

// A text picture. The texture belongs to the cache.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels, outline included
  int innerWidth = 0, innerHeight = 0;  // pixels of the glyph box (the lines of text)
  int padding = 0;            // pixels of outline left of and above the glyph box
  int lineHeight = 0;         // pixels from one line to the next
  int lines = 0;
};

class TextCache {
 public:
  static constexpr int kUnusedFramesKept = 120;
  static constexpr int kMinPixels = 4, kMaxPixels = 400;

  explicit TextCache(SDL_Renderer* renderer, Log* log = nullptr);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // `text` (lines split at '\n') with lines about `lineHeightPixels` apart; an empty texture for
  // empty text or when the fonts are missing (logged once).
  TextTexture Get(const std::string& text, float lineHeightPixels, bool bold, TextAlign align);
  void EndFrame();
  size_t TextureCount() const { return textures_.size(); }

 private:
  struct FontPair {
    TTF_Font* fill = nullptr;
    TTF_Font* outline = nullptr;
  };
  struct Cached {
    TextTexture picture;
    int64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, bool, TextAlign>;

  // The font file of a weight, looked up once; a missing family is logged as an error then.
  const FontFile& FileOf(bool bold);
  FontPair* Font(int pointSize, bool bold);
  TextTexture Render(const std::string& text, int pointSize, bool bold, TextAlign align);
  int PointSizeFor(float lineHeightPixels, bool bold);

  SDL_Renderer* renderer_;
  Log* log_;
  bool ttfReady_ = false;
  bool warned_ = false;
  std::optional<FontFile> files_[2];  // regular, bold
  std::map<std::pair<int, bool>, FontPair> fonts_;
  std::map<Key, Cached> textures_;
  int64_t frame_ = 0;
};

}  // namespace sv
