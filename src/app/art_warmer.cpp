/*
 * Passes pictures between the game's thread and one worker through a queue, the key in hand and a
 * map of finished surfaces, all guarded by one mutex. Ask queues a job, Run draws it with the
 * mutex released, and Take or Finished collect the surface together with its ownership. One
 * condition variable serves both directions: it wakes the worker for new work and a Take that
 * waits for the key in hand.
 */
#include "app/art_warmer.h"

#include <SDL_image.h>

#include <algorithm>

#include "app/background_priority.h"

namespace sv {

SDL_Surface* DrawSvgThroughCache(const std::string& svg, int width, RasterDiskCache* disk) {
  Fingerprint key;
  if (disk) {
    key = RasterDiskCache::KeyOf(svg, width, 0);
    if (SDL_Surface* kept = disk->Load(key)) return kept;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (disk && surface) disk->Store(key, surface);
  return surface;
}

// The thread's own disk cache logs nowhere: the log belongs to the game's thread.
ArtWarmer::ArtWarmer(std::filesystem::path diskFolder) {
  if (!diskFolder.empty()) disk_.emplace(std::move(diskFolder), nullptr);
  // Started last, because Run uses disk_ without the mutex and needs it already set.
  thread_ = std::thread([this] { Run(); });
}

ArtWarmer::~ArtWarmer() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  thread_.join();
  // Surfaces nobody collected; with the thread joined, no lock is needed.
  for (auto& [key, surface] : finished_) SDL_FreeSurface(surface);
}

void ArtWarmer::Ask(const Key& key, std::string svg, int width, bool handBack) {
  {
    std::lock_guard lock(mutex_);
    if (inHand_ == key || finished_.count(key)) return;
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    if (queued != queue_.end()) {
      queued->handBack = queued->handBack || handBack;
      return;
    }
    queue_.push_back({key, std::move(svg), width, handBack});
  }
  changed_.notify_all();
}

std::optional<ArtWarmer::Drawn> ArtWarmer::Take(const Key& key) {
  std::unique_lock lock(mutex_);
  std::erase_if(queue_, [&](const Job& job) { return job.key == key; });
  // Returns at once unless the worker holds this very key; then waiting out the drawing avoids
  // starting a second one.
  changed_.wait(lock, [&] { return inHand_ != key; });
  auto it = finished_.find(key);
  if (it == finished_.end()) return std::nullopt;
  Drawn drawn{key, it->second};
  finished_.erase(it);
  return drawn;
}

std::vector<ArtWarmer::Drawn> ArtWarmer::Finished() {
  std::lock_guard lock(mutex_);
  std::vector<Drawn> drawn;
  for (auto& [key, surface] : finished_) drawn.push_back({key, surface});
  finished_.clear();
  return drawn;
}

void ArtWarmer::PruneDiskCache(std::filesystem::file_time_type usedSince) {
  {
    std::lock_guard lock(mutex_);
    pruneUsedSince_ = usedSince;
  }
  changed_.notify_all();
}

void ArtWarmer::Run() {
  LowerThisThreadsPriority();
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || !queue_.empty() || pruneUsedSince_; });
    if (stop_) return;
    // With no stop and no job, a prune is what woke the thread. Jobs queued while it runs wait
    // until it ends.
    if (queue_.empty()) {
      const auto usedSince = *pruneUsedSince_;
      pruneUsedSince_.reset();
      lock.unlock();
      if (disk_) disk_->Prune(usedSince);
      lock.lock();
      continue;
    }
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so Ask and Take cannot find the key neither queued nor
    // in hand.
    inHand_ = job.key;
    lock.unlock();
    Draw(job);
    lock.lock();
  }
}

void ArtWarmer::Draw(const Job& job) {
  RasterDiskCache* disk = disk_ ? &*disk_ : nullptr;
  SDL_Surface* surface = nullptr;
  if (job.handBack) {
    surface = DrawSvgThroughCache(job.svg, job.width, disk);
  } else if (disk && !std::filesystem::exists(disk->FileOf(RasterDiskCache::KeyOf(job.svg, job.width, 0)))) {
    SDL_FreeSurface(DrawSvgThroughCache(job.svg, job.width, disk));
  }
  std::lock_guard lock(mutex_);
  // Cleared and stored under one lock, so a waiting Take wakes to a complete result. A null
  // surface is stored too and reports the failure.
  inHand_.reset();
  if (job.handBack) finished_[job.key] = surface;
  changed_.notify_all();
}

}  // namespace sv
