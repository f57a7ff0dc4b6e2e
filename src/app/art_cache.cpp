/*
 * Turns a sprite name and a shown size into a texture. Get reads the SVG text once per name,
 * rounds the size to a step and looks that step up among the entry's rasters; on a miss the
 * picture comes from the warmer, the disk cache or a fresh drawing, and is uploaded. Smears are
 * built from a pixel copy of the same drawing, and packed textures live in a map of their own.
 * Apart from those, textures are stamped with the frame number when used, and EndFrame, called
 * once per frame, advances that number and releases the stale ones.
 */
#include "app/art_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "app/opaque_area.h"
#include "app/packed_art.h"
#include "platform/log.h"
#include "platform/svg_size.h"

namespace sv {
namespace {

constexpr int kStepsPerDoubling = 4;
// Textures larger than this many pixels round up in sixteenths of a doubling (at most 4.4% more on
// each side): a quarter doubling (up to 19%) costs a full-screen picture about 1 MB of texture.
// Smaller pictures keep the quarter doublings, so a pulse or a resize makes fewer of them.
constexpr int kFineStepsPerDoubling = 16;
constexpr float kFineStepsAbove = 256;
constexpr int kPlaceholderSide = 16;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives the same empty text as an empty file, and Load treats both
  // as missing art.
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

int ScaleStep(float scale, float largestSide) {
  // Written as a negation so that NaN is caught along with zero and negative scales; the step
  // returned, -128, stands for a scale of 1/256.
  if (!(scale > 0)) return -8 * kFineStepsPerDoubling;
  // A little slack so that a scale that is exactly a step is not pushed to the next one.
  const float doublings = std::log2(scale);
  const int fine = static_cast<int>(std::ceil(doublings * kFineStepsPerDoubling - 1e-3f));
  // Scale 1.5 gives fine step 10, a factor of 1.54: a side of 200 becomes 308 pixels and keeps
  // that step, while a side of 100 would be 154 and takes the quarter doubling above, step 12, a
  // factor of 1.68. Both kinds are returned in sixteenths, so they can share one map key.
  if (largestSide * StepScale(fine) > kFineStepsAbove) return fine;
  constexpr int kFinePerStep = kFineStepsPerDoubling / kStepsPerDoubling;
  return static_cast<int>(std::ceil(doublings * kStepsPerDoubling - 1e-3f)) * kFinePerStep;
}

float StepScale(int step) { return std::exp2(static_cast<float>(step) / kFineStepsPerDoubling); }

// Rounds to the nearest step, not upwards as ScaleStep does: 11 and 12 pixels both land on step 14
// and give 11 rows. NaN gives 0, and lengths above 1024 count as 1024.
int SmearRows(float pixels) {
  if (!(pixels >= 1)) return 0;
  const float step = std::round(std::log2(std::min(pixels, 1024.0f)) * kStepsPerDoubling);
  return std::max(1, static_cast<int>(std::lround(std::exp2(step / kStepsPerDoubling))));
}

ArtCache::ArtCache(SDL_Renderer* renderer, ArtSource source, Log* log)
    : renderer_(renderer), source_(std::move(source)), log_(log),
      startedAt_(std::filesystem::file_time_type::clock::now()) {
  if (!source_.rasterCache.empty()) disk_.emplace(source_.rasterCache, log_);
}

// The renderer must still exist at this point, because destroying an SDL renderer frees its
// textures too.
ArtCache::~ArtCache() {
  for (auto& [name, entry] : entries_) {
    for (auto& [step, raster] : entry.rasters) SDL_DestroyTexture(raster.texture);
    for (auto& [key, raster] : entry.smeared) SDL_DestroyTexture(raster.texture);
  }
  for (auto& [name, raster] : packed_) SDL_DestroyTexture(raster.texture);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
}

std::filesystem::path ArtCache::FileOf(const std::string& name) const {
  auto it = source_.files.find(name);
  return source_.folder / (it != source_.files.end() ? it->second : name + ".svg");
}

// The returned reference stays valid while other names are added, since std::map does not move its
// nodes.
ArtCache::Entry& ArtCache::Load(const std::string& name) {
  Entry& entry = entries_[name];
  if (entry.loaded) return entry;
  // Set before the file is read, so a failure is remembered as well: the file is not read or
  // logged again on the next frame.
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

// The cap applies to the larger side, so the aspect ratio is kept: art 1000 pixels wide and less
// high at step 48 would be 8000 wide, and gets the factor 4.096 instead of 8.
float ArtCache::StepScaleOf(const Entry& entry, int step) const {
  const float largest = std::max(entry.natural.x, entry.natural.y);
  return std::min(StepScale(step), kMaxSide / largest);
}

// The larger of the two ratios makes the picture cover both sides: 100 × 100 art asked for at 150
// × 50 is scaled by 1.5. The floor of 1/64 gives zero or negative sizes a small but drawable step.
int ArtCache::StepFor(const Entry& entry, float width, float height) const {
  const float scale = std::max(width / entry.natural.x, height / entry.natural.y);
  return ScaleStep(std::max(scale, 1.0f / 64), std::max(entry.natural.x, entry.natural.y));
}

// Only the width is worked out, since the SVG drawing derives the height from it. Rounding up
// keeps the texture from falling short of its step, and tiny art still gets one pixel.
int ArtCache::WidthAt(const Entry& entry, int step) const {
  return std::max(1, static_cast<int>(std::ceil(entry.natural.x * StepScaleOf(entry, step))));
}

// Take waits when the thread is drawing this very picture and withdraws it when it is still
// queued, so it is not drawn twice. A warmed result is returned even when its surface is null,
// which the callers handle as a failed drawing. The caller frees the surface.
SDL_Surface* ArtCache::DrawSvg(const std::string& name, const Entry& entry, int step) {
  if (warmer_)
    if (auto warmed = warmer_->Take({name, step})) return warmed->surface;
  return DrawSvgThroughCache(entry.svg, WidthAt(entry, step), disk_ ? &*disk_ : nullptr);
}

void ArtCache::StartWarming() {
  if (!warmer_) warmer_ = std::make_unique<ArtWarmer>(source_.rasterCache);
}

// The SVG text is still read on the calling thread; only the rasterising moves to the background.
void ArtCache::Warm(const std::string& name, float width, float height) {
  if (!warmer_ || source_.packed.count(name)) return;
  Entry& entry = Load(name);
  if (entry.missing) return;
  const int step = StepFor(entry, width, height);
  if (!entry.rasters.count(step)) warmer_->Ask({name, step}, entry.svg, WidthAt(entry, step));
}

void ArtCache::StoreAhead(const std::string& name, float width, float height) {
  if (!warmer_ || source_.rasterCache.empty() || source_.packed.count(name)) return;
  Entry& entry = Load(name);
  if (entry.missing) return;
  const int step = StepFor(entry, width, height);
  // The key is noted only when no texture exists at this step, and the insert fails for a key
  // noted before, which ends the call.
  if (entry.rasters.count(step) || !storedAhead_.insert({name, step}).second) return;
  // With false the surface does not come back: a later Get finds no warmed picture and reads the
  // stored file through disk_ instead.
  warmer_->Ask({name, step}, entry.svg, WidthAt(entry, step), false);
}

void ArtCache::UploadWarmed() {
  if (!warmer_) return;
  for (const ArtWarmer::Drawn& drawn : warmer_->Finished()) {
    if (!drawn.surface) continue;  // drawn again, and its failure logged, when it is needed
    Entry& entry = entries_[drawn.key.first];
    // Replacing a raster that is already there would lose its texture undestroyed. The surface is
    // freed in either case, because Finished passed its ownership on.
    if (!entry.rasters.count(drawn.key.second)) {
      Raster raster = Upload(drawn.surface);
      raster.opaque = OpaqueArea(drawn.surface);
      // Counts as a use. Left at 0, a picture warmed after frame 300 would be released by the
      // sweep in the same EndFrame, before it was ever shown.
      raster.lastUsed = frame_;
      if (raster.texture) entry.rasters[drawn.key.second] = raster;
    }
    SDL_FreeSurface(drawn.surface);
  }
}

// The surface stays the caller's to free. Linear scaling suits textures that are usually a little
// larger than they are shown, because of the step rounding.
ArtCache::Raster ArtCache::Upload(SDL_Surface* surface) const {
  Raster raster;
  raster.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!raster.texture) return raster;
  raster.width = surface->w;
  raster.height = surface->h;
  SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(raster.texture, SDL_ScaleModeLinear);
  return raster;
}

ArtCache::Raster* ArtCache::Rasterise(const std::string& name, Entry& entry, int step) {
  SDL_Surface* surface = DrawSvg(name, entry, step);
  Raster raster = surface ? Upload(surface) : Raster{};
  if (surface) {
    raster.opaque = OpaqueArea(surface);
    SDL_FreeSurface(surface);
  }
  // A failure at one step marks the whole name as missing, so later asks at other sizes get the
  // placeholder too, without another attempt or log line.
  if (!raster.texture) {
    entry.missing = true;
    if (log_) log_->Warn("art could not be drawn: " + name + ": " + SDL_GetError());
    return nullptr;
  }
  return &(entry.rasters[step] = raster);
}

// Rasterise frees its surface after the upload, so the first smear at a step draws the picture
// again and keeps its pixels for further row counts.
const PixelImage* ArtCache::PixelsOf(const std::string& name, Entry& entry, int step) {
  auto it = entry.pixels.find(step);
  if (it == entry.pixels.end()) {
    SDL_Surface* drawn = DrawSvg(name, entry, step);
    SDL_Surface* argb = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!argb) return nullptr;
    PixelImage image{argb->w, argb->h, std::vector<uint32_t>(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h))};
    SDL_LockSurface(argb);
    // Copied row by row, because a surface's pitch may be larger than its width × 4 bytes while
    // the image has no padding.
    for (int y = 0; y < argb->h; ++y)
      std::memcpy(&image.argb[static_cast<size_t>(y) * static_cast<size_t>(argb->w)],
                  static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
                  static_cast<size_t>(argb->w) * sizeof(uint32_t));
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    it = entry.pixels.emplace(step, Pixels{std::move(image), 0}).first;
  }
  // Only making a new smear comes through here; existing smears are found without the pixels,
  // which may therefore be released earlier than the smears.
  it->second.lastUsed = frame_;
  return &it->second.image;
}

ArtCache::Raster* ArtCache::Smear(const std::string& name, Entry& entry, int step, int rows) {
  const PixelImage* pixels = PixelsOf(name, entry, step);
  if (!pixels) return nullptr;
  PixelImage smeared = SmearVertically(*pixels, rows);
  // The surface borrows the memory of `smeared` instead of copying it, so it has to be uploaded
  // and freed before that image goes out of scope.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(smeared.argb.data(), smeared.width, smeared.height, 32,
                                                            smeared.width * 4, SDL_PIXELFORMAT_ARGB8888);
  const Raster raster = surface ? Upload(surface) : Raster{};
  if (surface) SDL_FreeSurface(surface);
  if (!raster.texture) return nullptr;
  return &(entry.smeared[{step, rows}] = raster);
}

SmearedArt ArtCache::GetSmeared(const std::string& name, float width, float height, float smearPixels) {
  if (SmearRows(smearPixels) == 0 || source_.packed.count(name) || !(height > 0)) return {Get(name, width, height), 0};
  Entry& entry = Load(name);
  if (entry.missing) return {Placeholder(), 0};
  // Square art of side 100 shown at 150 gets step 12, a texture 168 pixels high, so a smear of 10
  // shown pixels is 11.2 texture pixels and becomes 11 rows.
  const int step = StepFor(entry, width, height);
  // The smear is asked for at the shown size; the texture may hold more pixels than that.
  const int rows = SmearRows(smearPixels * entry.natural.y * StepScaleOf(entry, step) / height);
  auto it = entry.smeared.find({step, rows});
  if (it == entry.smeared.end() && frame_ > 0 && smearsThisFrame_ >= kNewSmearsPerFrame)
    return {Get(name, width, height), 0};
  Raster* raster = nullptr;
  if (it != entry.smeared.end()) {
    raster = &it->second;
  } else {
    // Counted before the attempt, so a smear that fails uses up part of the frame's share as well.
    ++smearsThisFrame_;
    raster = Smear(name, entry, step, rows);
  }
  if (!raster) return {Get(name, width, height), 0};
  raster->lastUsed = frame_;
  return {{raster->texture, raster->width, raster->height, false}, rows};
}

// Made at the first need and tried again on later calls while it is null, so the texture can be
// null even though `placeholder` is set.
ArtTexture ArtCache::Placeholder() {
  if (!placeholder_) placeholder_ = MakePlaceholder(renderer_);
  return {placeholder_, kPlaceholderSide, kPlaceholderSide, true};
}

ArtTexture ArtCache::Get(const std::string& name, float width, float height) {
  // Packed textures have one size of their own, so the asked width and height play no part.
  if (auto it = source_.packed.find(name); it != source_.packed.end()) return GetPacked(it->second);
  Entry& entry = Load(name);
  if (entry.missing) return Placeholder();
  const int step = StepFor(entry, width, height);
  auto it = entry.rasters.find(step);
  Raster* raster = it != entry.rasters.end() ? &it->second : Rasterise(name, entry, step);
  if (!raster) return Placeholder();
  raster->lastUsed = frame_;
  return {raster->texture, raster->width, raster->height, false, raster->opaque};
}

bool ArtCache::Drawn(const std::string& name, float width, float height) {
  if (auto it = source_.packed.find(name); it != source_.packed.end()) return packed_.count(it->second.name) != 0;
  Entry& entry = Load(name);
  // `missing` is tested first, because art that failed to load has no natural size for StepFor to
  // divide by.
  return entry.missing || entry.rasters.count(StepFor(entry, width, height)) != 0;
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
    // Kept even without a texture, so a failed drawing is not repeated every frame; the null leads
    // to the placeholder below.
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
  UploadWarmed();
  // A margin before the start, for file systems that keep coarse times.
  if (frame_ == 0 && warmer_) warmer_->PruneDiskCache(startedAt_ - std::chrono::minutes(1));
  ++frame_;
  smearsThisFrame_ = 0;
  // A texture last used in frame 10 goes at the EndFrame that raises the number to 311, the first
  // difference above 300.
  const auto unused = [this](int64_t lastUsed) { return frame_ - lastUsed > kUnusedFramesKept; };
  // Erasing a map item does not free its SDL texture, so the predicate destroys it just before
  // answering true. The pixel copies below own plain memory and need no such step.
  const auto release = [&](auto& item) {
    if (!unused(item.second.lastUsed)) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  };
  for (auto& [name, entry] : entries_) {
    std::erase_if(entry.rasters, release);
    std::erase_if(entry.smeared, release);
    std::erase_if(entry.pixels, [&](const auto& item) { return unused(item.second.lastUsed); });
  }
}

// Packed textures are not part of the sum.
size_t ArtCache::TextureCount() const {
  size_t count = 0;
  for (const auto& [name, entry] : entries_) count += entry.rasters.size() + entry.smeared.size();
  return count;
}

}  // namespace sv
