#pragma once
// Rasterised art for one SDL renderer: SVG pictures from the art folder drawn at the pixel size
// they are shown at, rounded up to size steps so that small changes (a pulse, a resize in
// progress) reuse a texture. Missing or broken art is logged once and drawn as a magenta box.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/art_warmer.h"
#include "app/raster_disk_cache.h"
#include "app/vertical_smear.h"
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
  Rect opaque;                // texture coordinates of a fully opaque part (see OpaqueArea); empty: none
};

// A picture smeared along y (a sprite moving fast): the texture is `rows` pixels taller at the top
// and at the bottom than the picture, which sits centred in it.
struct SmearedArt {
  ArtTexture art;
  int rows = 0;
};

class ArtCache {
 public:
  // Textures unused for this many frames (EndFrame calls) are released.
  static constexpr int kUnusedFramesKept = 300;
  // No texture side is larger than this.
  static constexpr int kMaxSide = 4096;
  // Smeared copies made in one frame at most, after the cache's first frame; later asks in that
  // frame get the sharp picture, so the first frame of a fast spin does not stall while every
  // symbol's smear is made. The first frame makes all it needs: it is drawing cold art anyway,
  // and a screenshot is one frame of a fresh cache.
  static constexpr int kNewSmearsPerFrame = 3;

  ArtCache(SDL_Renderer* renderer, ArtSource source, Log* log = nullptr);
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // `name` rasterised to cover at least `width` x `height` pixels (keeping its aspect ratio).
  ArtTexture Get(const std::string& name, float width, float height);
  // Whether Get(name, width, height) has its picture at hand (drawn already, or a placeholder)
  // instead of rasterising it now.
  bool Drawn(const std::string& name, float width, float height);
  // From now on, pictures asked for with Warm are rasterised on a background thread (the
  // window's cache does this; a screenshot's lives for one frame and does not), and after the
  // first frame that thread prunes the disk cache of pictures this run has not used.
  void StartWarming();
  // Asks for `name` at the size Get(name, width, height) would draw, ahead of its first use;
  // nothing without StartWarming. Drawn pictures are made textures at the end of a frame.
  void Warm(const std::string& name, float width, float height);
  // Has `name` at that size drawn into the disk cache ahead of its first use (a picture the scene
  // holds but does not show yet), once per run; nothing without StartWarming or a disk cache.
  void StoreAhead(const std::string& name, float width, float height);
  bool warming() const { return warmer_ != nullptr; }
  // `name` as Get draws it, smeared vertically by about `smearPixels` at each end, measured at the
  // asked size (rounded to steps so that a changing speed reuses a few textures). Below one pixel, or for
  // packed and missing art, or past this frame's share of new smears, it is the sharp picture
  // with no rows added.
  SmearedArt GetSmeared(const std::string& name, float width, float height, float smearPixels);
  // The art's natural size in pixels (its SVG width and height); {0, 0} when missing.
  Vec2 NaturalSize(const std::string& name);
  // Ends a frame: makes textures of pictures warmed meanwhile and releases textures that have
  // not been used for a while.
  void EndFrame();
  // Live textures (placeholder excluded), for tests and the developer overlay.
  size_t TextureCount() const;
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int64_t lastUsed = 0;
    Rect opaque;
  };
  struct Pixels {
    PixelImage image;
    int64_t lastUsed = 0;
  };
  struct Entry {
    bool loaded = false, missing = false;
    std::string svg;
    Vec2 natural;
    std::map<int, Raster> rasters;  // by size step
    std::map<int, Pixels> pixels;   // by size step: the rasters' pixels, kept while smears are made
    std::map<std::pair<int, int>, Raster> smeared;  // by size step and smear rows
  };

  Entry& Load(const std::string& name);
  ArtTexture GetPacked(const PackedTexture& packed);
  Raster* Rasterise(const std::string& name, Entry& entry, int step);
  int StepFor(const Entry& entry, float width, float height) const;
  float StepScaleOf(const Entry& entry, int step) const;
  // The SVG drawn at a size step (a new surface): warmed already, or from the disk cache when
  // it has it, or drawn now.
  SDL_Surface* DrawSvg(const std::string& name, const Entry& entry, int step);
  int WidthAt(const Entry& entry, int step) const;
  void UploadWarmed();
  Raster Upload(SDL_Surface* surface) const;
  const PixelImage* PixelsOf(const std::string& name, Entry& entry, int step);
  Raster* Smear(const std::string& name, Entry& entry, int step, int rows);
  ArtTexture Placeholder();
  std::filesystem::path FileOf(const std::string& name) const;

  SDL_Renderer* renderer_;
  ArtSource source_;
  Log* log_;
  std::optional<RasterDiskCache> disk_;
  std::unique_ptr<ArtWarmer> warmer_;
  std::set<ArtWarmer::Key> storedAhead_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, Raster> packed_;  // drawn once, kept for the cache's life
  SDL_Texture* placeholder_ = nullptr;
  int64_t frame_ = 0;
  int smearsThisFrame_ = 0;
  std::filesystem::file_time_type startedAt_;
};

// Step of a size change for a picture whose larger side is `largestSide` pixels at scale 1: the
// smallest step at or above `scale`, in sixteenths of a doubling (scale 2^(step/16)). Textures of
// up to 256 pixels use every fourth step only (quarter doublings), larger ones every step.
int ScaleStep(float scale, float largestSide);
float StepScale(int step);
// Smear rows rounded to steps of 2^(1/4), so nearby speeds share a texture; 0 below one row.
int SmearRows(float pixels);

}  // namespace sv
