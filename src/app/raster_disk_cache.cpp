/*
 * Writes rasterised surfaces to files and reads them back, accepting a file only when its header,
 * length and pixel hash all agree. KeyOf's fingerprint names the file through FileOf; Store puts a
 * header and one block of pixels there, and Load checks both before it returns a surface. Load
 * also renews the file's modification time, which is what Prune goes by when it decides which
 * pictures stay. A failed write clears `storing_`, after which Store refuses everything while Load
 * and Prune work as before.
 */
#include "app/raster_disk_cache.h"

#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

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
// The struct goes to disk as raw bytes. Its fields add up to 8 + 4 + 4 + 16 + 8 + 8 = 48, so there
// is no padding; a field added or resized stops the build here and calls for a new kFormatVersion.
static_assert(sizeof(FileHeader) == 48);

// Each side is widened before multiplying, so the product is not computed in int.
size_t PixelBytes(const SDL_Surface& s) { return static_cast<size_t>(s.w) * static_cast<size_t>(s.h) * 4; }

// Only tightly packed 32-bit surfaces are stored, so the pixels are one block.
bool Storable(const SDL_Surface& s) {
  // A row 10 pixels wide must have a pitch of exactly 40; padding at the row ends would end up in
  // the file and in the hash.
  return s.format && s.format->BytesPerPixel == 4 && s.w > 0 && s.h > 0 && s.pitch == s.w * 4 &&
         !SDL_MUSTLOCK(&s);
}

// Runs before Load allocates anything, so a damaged size cannot ask for more than 8192 x 8192 x 4
// bytes. Comparing the key also catches a file that sits under another picture's name.
bool HeaderFits(const FileHeader& h, const Fingerprint& key) {
  return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.version == RasterDiskCache::kFormatVersion &&
         h.keyHigh == key.high && h.keyLow == key.low && h.width > 0 && h.height > 0 && h.width <= kMaxSide &&
         h.height <= kMaxSide && SDL_BYTESPERPIXEL(h.pixelFormat) == 4 && !SDL_ISPIXELFORMAT_INDEXED(h.pixelFormat);
}

constexpr std::string_view kExtension = ".raster";
// Must stay in step with the names Store builds (FileOf's extension plus ".tmp"), or Prune would
// take leftovers for foreign files and keep them.
constexpr std::string_view kTemporaryMark = ".raster.tmp";

bool HexName(std::string_view name) {
  return name.size() == 32 && std::all_of(name.begin(), name.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
         });
}

// What a file of the folder is to the cache: one of its pictures, a temporary of a store, or
// none of its own (never touched).
enum class FileKind { Picture, Temporary, Other };

FileKind KindOf(const std::string& name) {
  // Exactly 32 hex digits and the 7 characters of the extension, 39 in all; a longer or shorter
  // name is not a picture.
  if (name.size() == 32 + kExtension.size() && name.ends_with(kExtension) && HexName(std::string_view(name).substr(0, 32)))
    return FileKind::Picture;
  if (name.size() > 32 + kTemporaryMark.size() && HexName(std::string_view(name).substr(0, 32)) &&
      std::string_view(name).substr(32, kTemporaryMark.size()) == kTemporaryMark)
    return FileKind::Temporary;
  return FileKind::Other;
}

}  // namespace

RasterDiskCache::RasterDiskCache(std::filesystem::path folder, Log* log) : folder_(std::move(folder)), log_(log) {}

Fingerprint RasterDiskCache::KeyOf(std::string_view svg, int width, int height) {
  SDL_version image{};
  if (const SDL_version* linked = IMG_Linked_Version()) image = *linked;
  // The size and library version are hashed with the text, so the same SVG at another size gets
  // its own file. A version 1.2.3 packs into 65536 + 512 + 3 = 66051.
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
  // A file that cannot be opened is the ordinary miss and is not logged; the failures below are.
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
  // The single read is valid only if the new surface has no row padding, hence the Storable test
  // first. The peek must find the end, so a file with extra bytes is refused as well.
  const bool whole = Storable(*surface) &&
                     in.read(static_cast<char*>(surface->pixels), static_cast<std::streamsize>(PixelBytes(*surface))) &&
                     in.peek() == std::ifstream::traits_type::eof();
  if (!whole || HashBytes(surface->pixels, PixelBytes(*surface)) != header.pixelSum) {
    SDL_FreeSurface(surface);
    return ignore("cut short or damaged");
  }
  // Used now: Prune keeps what was used most lately.
  std::error_code error;
  // A failure here is ignored: the picture is still good, it just looks older to Prune.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), error);
  return surface;
}

// Works in two passes: the first drops stale temporaries and lists the pictures, the second walks
// that list from newest to oldest and decides on each.
RasterDiskCache::Pruned RasterDiskCache::Prune(std::filesystem::file_time_type usedSince, uintmax_t maxBytes,
                                               std::filesystem::file_time_type now) const {
  struct Picture {
    std::filesystem::path file;
    std::filesystem::file_time_type used;
    uintmax_t bytes;
  };
  std::vector<Picture> pictures;
  Pruned pruned;
  std::error_code error;
  const auto remove = [&](const std::filesystem::path& file) {
    std::error_code gone;
    // Counts only files this call really removed; one that is already gone returns false.
    if (std::filesystem::remove(file, gone)) ++pruned.removed;
  };
  // With the error code, a folder that does not exist yet gives an empty loop and zero counts.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    std::error_code e;
    // is_regular_file follows links, so a link to a file needs its own test to be left alone.
    if (!entry.is_regular_file(e) || entry.is_symlink(e)) continue;
    const FileKind kind = KindOf(entry.path().filename().string());
    if (kind == FileKind::Other) continue;
    const auto used = entry.last_write_time(e);
    if (e) continue;
    if (kind == FileKind::Temporary) {
      if (now - used > kTemporaryKept) remove(entry.path());
      continue;
    }
    const uintmax_t bytes = entry.file_size(e);
    if (!e) pictures.push_back({entry.path(), used, bytes});
  }
  // Newest first: keep files while they fit, this run's own always.
  std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.used > b.used; });
  for (const Picture& p : pictures) {
    const bool thisRun = p.used >= usedSince;
    // A picture that does not fit is skipped, and older ones may still fit. With `maxBytes` 100
    // and sizes 60, 50, 30 from the newest, 60 stays, 50 goes (110) and 30 stays (90). This run's
    // files count towards the total even when they exceed it.
    const bool fits = now - p.used <= kUnusedKept && pruned.bytesLeft + p.bytes <= maxBytes;
    if (thisRun || fits) {
      pruned.bytesLeft += p.bytes;
    } else {
      remove(p.file);
    }
  }
  return pruned;
}

bool RasterDiskCache::Store(const Fingerprint& key, SDL_Surface* surface) {
  // An unsuitable surface is refused without turning storing off; only failures of the folder or
  // the file do that.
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
  // The temporary lies beside its target, so the rename stays within one folder and readers see
  // either the old file or the complete new one.
  temporary += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++temporaries);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(static_cast<const char*>(surface->pixels), static_cast<std::streamsize>(PixelBytes(*surface)));
    // Closed before the test, because buffered bytes may fail only when they are flushed.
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
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "starvault";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "starvault";
  return {};
}

}  // namespace sv
