#pragma once
// Rasterised art for one SDL renderer: SVG pictures from the art folder drawn at the pixel size
// they are shown at, rounded up to size steps so that small changes (a pulse, a resize in
// progress) reuse a texture. Missing or broken art is logged once and drawn as a magenta box.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/raster_disk_cache.h"
#include "platform/geometry.h"
#include "platform/sprite_catalog_loader.h"

namespace sv {

class Log;

// Where the art lives: the SVG folder and each sprite's file; names not listed are "<name>.svg".
// Packed textures (the card atlas) are drawn from their pieces' art. Rasterised pictures are kept
// in `rasterCache` between runs when it is set (see RasterDiskCache).
struct ArtSource {
  std::filesystem::path folder;
  SpriteFiles files;
  std::map<std::string, PackedTexture> packed;
  std::filesystem::path rasterCache;
};

// A picture ready to draw. The texture belongs to the cache.
struct ArtTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels of the texture
  bool placeholder = false;   // the art is missing or unreadable
};

class ArtCache {
 public:
  // Textures unused for this many frames (EndFrame calls) are released.
  static constexpr int kUnusedFramesKept = 300;
  // No texture side is larger than this.
  static constexpr int kMaxSide = 4096;

  ArtCache(SDL_Renderer* renderer, ArtSource source, Log* log = nullptr);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // `name` rasterised to cover at least `width` x `height` pixels (keeping its aspect ratio).
  ArtTexture Get(const std::string& name, float width, float height);
  // The art's natural size in pixels (its SVG width and height); {0, 0} when missing.
  Vec2 NaturalSize(const std::string& name);
  // Ends a frame: releases textures that have not been used for a while.
  void EndFrame();
  // Live textures (placeholder excluded), for tests and the developer overlay.
  size_t TextureCount() const;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
  };
  struct Entry {
    bool loaded = false, missing = false;
    std::string svg;
    Vec2 natural;
    std::map<int, Raster> rasters;  // by size step
  };

  Entry& Load(const std::string& name);
  ArtTexture GetPacked(const PackedTexture& packed);
  Raster* Rasterise(const std::string& name, Entry& entry, int step);
  // The SVG drawn `width` pixels wide (a new surface), from the disk cache when it has it.
  SDL_Surface* DrawSvg(const std::string& svg, int width);
  ArtTexture Placeholder();
  std::filesystem::path FileOf(const std::string& name) const;

  SDL_Renderer* renderer_;
  ArtSource source_;
  Log* log_;
  std::optional<RasterDiskCache> disk_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, Raster> packed_;  // drawn once, kept for the cache's life
  SDL_Texture* placeholder_ = nullptr;
  int64_t frame_ = 0;
};

// Step of a size change: scale 2^(step/4), the smallest step at or above `scale`.
int ScaleStep(float scale);
float StepScale(int step);

}  // namespace sv
