#include "app/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/packed_art.h"
#include "platform/log.h"
#include "platform/svg_size.h"

namespace sv {
namespace {

constexpr int kStepsPerDoubling = 4;
constexpr int kPlaceholderSide = 16;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A magenta square with a dark frame, so missing art is obvious but never breaks a frame.
SDL_Texture* MakePlaceholder(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSide, kPlaceholderSide, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 60, 0, 60, 255));
  const SDL_Rect inner{2, 2, kPlaceholderSide - 4, kPlaceholderSide - 4};
  SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 0, 255, 255));
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

int ScaleStep(float scale) {
  if (!(scale > 0)) return -8 * kStepsPerDoubling;
  // A little slack so that a scale that is exactly a step is not pushed to the next one.
  return static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - 1e-3f));
}

float StepScale(int step) { return std::exp2(static_cast<float>(step) / kStepsPerDoubling); }

ArtCache::ArtCache(SDL_Renderer* renderer, ArtSource source, Log* log)
    : renderer_(renderer), source_(std::move(source)), log_(log) {
  if (!source_.rasterCache.empty()) disk_.emplace(source_.rasterCache, log_);
}

ArtCache::~ArtCache() {
  for (auto& [name, entry] : entries_)
    for (auto& [step, raster] : entry.rasters) SDL_DestroyTexture(raster.texture);
  for (auto& [name, raster] : packed_) SDL_DestroyTexture(raster.texture);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

std::filesystem::path ArtCache::FileOf(const std::string& name) const {
  auto it = source_.files.find(name);
  return source_.folder / (it != source_.files.end() ? it->second : name + ".svg");
}

ArtCache::Entry& ArtCache::Load(const std::string& name) {
  Entry& entry = entries_[name];
  if (entry.loaded) return entry;
  entry.loaded = true;
  const std::filesystem::path file = FileOf(name);
  entry.svg = ReadFile(file);
  const auto natural = SvgPixelSize(entry.svg);
  if (entry.svg.empty() || !natural) {
    entry.missing = true;
    if (log_) log_->Warn("art missing or unreadable: " + name + " (" + file.string() + ")");
    return entry;
  }
  entry.natural = *natural;
  return entry;
}

ArtCache::Raster* ArtCache::Rasterise(const std::string& name, Entry& entry, int step) {
  const float largest = std::max(entry.natural.x, entry.natural.y);
  const float scale = std::min(StepScale(step), kMaxSide / largest);
  const int width = std::max(1, static_cast<int>(std::ceil(entry.natural.x * scale)));
  SDL_Surface* surface = DrawSvg(entry.svg, width);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  Raster raster;
  if (surface) {
    raster.width = surface->w;
    raster.height = surface->h;
    SDL_FreeSurface(surface);
  }
  if (!texture) {
    entry.missing = true;
    if (log_) log_->Warn("art could not be drawn: " + name + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  raster.texture = texture;
  return &(entry.rasters[step] = raster);
}

SDL_Surface* ArtCache::DrawSvg(const std::string& svg, int width) {
  Fingerprint key;
  if (disk_) {
    key = RasterDiskCache::KeyOf(svg, width, 0);
    if (SDL_Surface* kept = disk_->Load(key)) return kept;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (disk_ && surface) disk_->Store(key, surface);
  return surface;
}

ArtTexture ArtCache::Placeholder() {
  if (!placeholder_) placeholder_ = MakePlaceholder(renderer_);
  return {placeholder_, kPlaceholderSide, kPlaceholderSide, true};
}

ArtTexture ArtCache::Get(const std::string& name, float width, float height) {
  if (auto it = source_.packed.find(name); it != source_.packed.end()) return GetPacked(it->second);
  Entry& entry = Load(name);
  if (entry.missing) return Placeholder();
  const float scale = std::max(width / entry.natural.x, height / entry.natural.y);
  const int step = ScaleStep(std::max(scale, 1.0f / 64));
  auto it = entry.rasters.find(step);
  Raster* raster = it != entry.rasters.end() ? &it->second : Rasterise(name, entry, step);
  if (!raster) return Placeholder();
  raster->lastUsed = frame_;
  return {raster->texture, raster->width, raster->height, false};
}

ArtTexture ArtCache::GetPacked(const PackedTexture& packed) {
  auto it = packed_.find(packed.name);
  if (it == packed_.end()) {
    Raster raster;
    SDL_Surface* surface = DrawPackedTexture(packed, [this](const std::string& art) { return ReadFile(FileOf(art)); }, log_);
    raster.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) {
      raster.width = surface->w;
      raster.height = surface->h;
      SDL_FreeSurface(surface);
    }
    if (raster.texture) {
      SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(raster.texture, SDL_ScaleModeLinear);
    }
    it = packed_.emplace(packed.name, raster).first;
  }
  if (!it->second.texture) return Placeholder();
  return {it->second.texture, it->second.width, it->second.height, false};
}

Vec2 ArtCache::NaturalSize(const std::string& name) {
  const Entry& entry = Load(name);
  return entry.missing ? Vec2{} : entry.natural;
}

void ArtCache::EndFrame() {
  ++frame_;
  for (auto& [name, entry] : entries_)
    std::erase_if(entry.rasters, [this](auto& item) {
      if (frame_ - item.second.lastUsed <= kUnusedFramesKept) return false;
      SDL_DestroyTexture(item.second.texture);
      return true;
    });
}

size_t ArtCache::TextureCount() const {
  size_t count = 0;
  for (const auto& [name, entry] : entries_) count += entry.rasters.size();
  return count;
}

}  // namespace sv
