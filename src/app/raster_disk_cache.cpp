#include "app/raster_disk_cache.h"

#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/log.h"

namespace sv {
namespace {

constexpr char kMagic[8] = {'S', 'V', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr uint32_t kMaxSide = 8192;

// What precedes the pixels in a file (native byte order: the cache never leaves its machine).
struct FileHeader {
  char magic[8];
  uint32_t version;
  uint32_t pixelFormat;
  uint64_t keyHigh, keyLow;
  uint32_t width, height;
  uint64_t pixelSum;  // HashBytes of the pixels
};
static_assert(sizeof(FileHeader) == 48);

size_t PixelBytes(const SDL_Surface& s) { return static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 4; }

// Only tightly packed 32-bit surfaces are stored, so the pixels are one block.
bool Storable(const SDL_Surface& s) {
  return s.format && s.format->BytesPerPixel == 4 && s.w > 0 && s.h > 0 && s.pitch == s.w * 4 &&
         !SDL_MUSTLOCK(&s);
}

bool HeaderFits(const FileHeader& h, const Fingerprint& key) {
  return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.version == RasterDiskCache::kFormatVersion &&
         h.keyHigh == key.high && h.keyLow == key.low && h.width > 0 && h.height > 0 && h.width <= kMaxSide &&
         h.height <= kMaxSide && SDL_BYTESPERPIXEL(h.pixelFormat) == 4 && !SDL_ISPIXELFORMAT_INDEXED(h.pixelFormat);
}

}  // namespace

RasterDiskCache::RasterDiskCache(std::filesystem::path folder, Log* log) : folder_(std::move(folder)), log_(log) {}

Fingerprint RasterDiskCache::KeyOf(std::string_view svg, int width, int height) {
  SDL_version image{};
  if (const SDL_version* linked = IMG_Linked_Version()) image = *linked;
  return FingerprintBuilder()
      .Add(kFormatVersion)
      .Add(uint64_t{image.major} << 16 | uint64_t{image.minor} << 8 | image.patch)
      .Add(static_cast<uint64_t>(width))
      .Add(static_cast<uint64_t>(height))
      .Add(svg)
      .Done();
}

std::filesystem::path RasterDiskCache::FileOf(const Fingerprint& key) const { return folder_ / (key.Hex() + ".raster"); }

SDL_Surface* RasterDiskCache::Load(const Fingerprint& key) const {
  const std::filesystem::path file = FileOf(key);
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  auto ignore = [&](const char* why) -> SDL_Surface* {
    if (log_) log_->Info("art cache file ignored (" + std::string(why) + "): " + file.string());
    return nullptr;
  };
  FileHeader header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || !HeaderFits(header, key))
    return ignore("not a picture of this art");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width), static_cast<int>(header.height),
                                                        32, header.pixelFormat);
  if (!surface) return ignore("no surface");
  const bool whole = Storable(*surface) &&
                     in.read(static_cast<char*>(surface->pixels), static_cast<std::streamsize>(PixelBytes(*surface))) &&
                     in.peek() == std::ifstream::traits_type::eof();
  if (!whole || HashBytes(surface->pixels, PixelBytes(*surface)) != header.pixelSum) {
    SDL_FreeSurface(surface);
    return ignore("cut short or damaged");
  }
  return surface;
}

bool RasterDiskCache::Store(const Fingerprint& key, SDL_Surface* surface) {
  if (!storing_ || !surface || !Storable(*surface)) return false;
  auto stop = [this](const std::string& why) {
    storing_ = false;
    if (log_) log_->Warn("art cache off for this run: " + why);
    return false;
  };
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return stop(folder_.string() + ": " + error.message());
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kFormatVersion;
  header.pixelFormat = surface->format->format;
  header.keyHigh = key.high;
  header.keyLow = key.low;
  header.width = static_cast<uint32_t>(surface->w);
  header.height = static_cast<uint32_t>(surface->h);
  header.pixelSum = HashBytes(surface->pixels, PixelBytes(*surface));
  // A name of this process's own (and of this store's, among its threads), so two games starting
  // at once never write the same file.
  static std::atomic<unsigned> temporaries{0};
  const std::filesystem::path file = FileOf(key);
  std::filesystem::path temporary = file;
  temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++temporaries);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(static_cast<const char*>(surface->pixels), static_cast<std::streamsize>(PixelBytes(*surface)));
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return stop("cannot write " + temporary.string());
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return stop(file.string() + ": " + error.message());
  }
  return true;
}

std::filesystem::path DefaultCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "starvault";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "starvault";
  return {};
}

}  // namespace sv
