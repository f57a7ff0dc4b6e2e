#pragma once
// Rasterised art kept on disk between runs, so a start does not draw its SVG again. Each picture is
// one file named by the fingerprint of what it was drawn from (the SVG text, the size asked for
// and the rasteriser's version), so changed art is never served from an old file. Files are
// written to a temporary name and renamed into place; a file that is cut short, altered or of
// another format is ignored (and replaced by the next store). A folder that cannot be written
// turns storing off for the session with one warning; the game draws as it would without.
// A file read is touched, so its time says when it was last used; Prune removes the files of
// art no longer used.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "app/content_fingerprint.h"

namespace sv {

class Log;

class RasterDiskCache {
 public:
  // Bump when the file layout or what a key covers changes.
  static constexpr uint32_t kFormatVersion = 1;

  // `folder` may not exist yet (it is made at the first store).
  RasterDiskCache(std::filesystem::path folder, Log* log = nullptr);

  // The key of an SVG rasterised at `width` x `height` (0: from the other side's scale).
  static Fingerprint KeyOf(std::string_view svg, int width, int height);

  // A new surface with the stored pixels (the caller frees it), or nullptr when there is no
  // usable file for `key`.
  SDL_Surface* Load(const Fingerprint& key) const;
  // Keeps a 32-bit surface's pixels under `key`; false when it was not written.
  bool Store(const Fingerprint& key, SDL_Surface* surface);

  std::filesystem::path FileOf(const Fingerprint& key) const;
  bool storing() const { return storing_; }

  // Files unused for this long are removed.
  static constexpr std::chrono::hours kUnusedKept{24 * 30};
  // Above this many bytes in all, the least recently used files are removed until the rest fits.
  static constexpr uintmax_t kMaxBytes = uintmax_t{128} << 20;
  // A half-written file of a store that never finished (the game was killed) is removed after this.
  static constexpr std::chrono::hours kTemporaryKept{24};

  struct Pruned {
    int removed = 0;
    uintmax_t bytesLeft = 0;
  };
  // Removes the folder's picture files that were last used before `now - kUnusedKept`, then the
  // least recently used ones while the rest exceed `maxBytes`, but never one used since
  // `usedSince` (this run's own). Leftover temporaries older than kTemporaryKept go too. Only
  // files of this cache's own name pattern directly in the folder are ever removed; a file another
  // game removes first, or uses meanwhile, is no error.
  Pruned Prune(std::filesystem::file_time_type usedSince, uintmax_t maxBytes = kMaxBytes,
               std::filesystem::file_time_type now = std::filesystem::file_time_type::clock::now()) const;

 private:
  std::filesystem::path folder_;
  Log* log_;
  bool storing_ = true;
};

// The cache folder of this user: $XDG_CACHE_HOME/starvault, else ~/.cache/starvault; empty when
// neither is known.
std::filesystem::path DefaultCacheDir();

}  // namespace sv
