#pragma once
// Rasterises pictures on a background thread before they are needed: pictures a frame asked for
// but did not draw (hidden for now) are drawn here, so that when they show, their frame only
// uploads them. The thread makes surfaces only; textures are made on the render thread from
// what Finished() hands over. Pictures not needed yet may be drawn into the disk cache only. It
// runs at the lowest priority, and also prunes the disk cache.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/raster_disk_cache.h"

namespace sv {

// `svg` drawn `width` pixels wide (height from its aspect ratio), read from `disk` when it holds
// it and stored there when drawn; `disk` may be null. A new surface, or nullptr.
SDL_Surface* DrawSvgThroughCache(const std::string& svg, int width, RasterDiskCache* disk);

class ArtWarmer {
 public:
  using Key = std::pair<std::string, int>;  // art name, size step
  struct Drawn {
    Key key;
    SDL_Surface* surface;  // the receiver frees it; nullptr when the SVG could not be drawn
  };

  // `diskFolder`: the rasterised-art cache folder; empty: none.
  explicit ArtWarmer(std::filesystem::path diskFolder);
  // Stops the thread: pictures not started are dropped, the one in hand is finished first.
  ~ArtWarmer();
  ArtWarmer(const ArtWarmer&) = delete;
  ArtWarmer& operator=(const ArtWarmer&) = delete;

  // Queues `svg` at `width` pixels under `key`, unless that key is queued, in hand or finished.
  // Without `handBack` the picture is only stored in the disk cache (when that has no file of it
  // yet) and freed: drawn ahead for a later start or a later first use, at no memory.
  void Ask(const Key& key, std::string svg, int width, bool handBack = true);
  // The picture of `key` for a frame that needs it now: finished, or waited for while in hand.
  // Nothing when it was never asked for or has not started (it is withdrawn: the caller draws it).
  std::optional<Drawn> Take(const Key& key);
  // Every picture finished since the last call.
  std::vector<Drawn> Finished();
  // Prunes the disk cache (RasterDiskCache::Prune) once no picture is waiting to be drawn.
  void PruneDiskCache(std::filesystem::file_time_type usedSince);

 private:
  struct Job {
    Key key;
    std::string svg;
    int width;
    bool handBack;
  };
  void Draw(const Job& job);
  void Run();

  std::optional<RasterDiskCache> disk_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  std::optional<Key> inHand_;
  std::optional<std::filesystem::file_time_type> pruneUsedSince_;
  std::map<Key, SDL_Surface*> finished_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace sv
