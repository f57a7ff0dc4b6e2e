#pragma once
// Rasterised art kept on disk between runs, so a start does not draw its SVG again. Each picture is
// one file named by the fingerprint of what it was drawn from (the SVG text, the size asked for
// and the rasteriser's version), so changed art is never served from an old file. Files are
// written to a temporary name and renamed into place; a file that is cut short, altered or of
// another format is ignored (and replaced by the next store). A folder that cannot be written
// turns storing off for the session with one warning; the game draws as it would without.
#include <SDL.h>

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

 private:
  std::filesystem::path folder_;
  Log* log_;
  bool storing_ = true;
};

// The cache folder of this user: $XDG_CACHE_HOME/starvault, else ~/.cache/starvault; empty when
// neither is known.
std::filesystem::path DefaultCacheDir();

}  // namespace sv
