#pragma once
// Positions on the boards, kept in memory beside the SQLite file: an order-statistics tree per
// board keyed by (score descending, name bytewise), so that a position costs O(log n) instead of
// counting every better entry. Many readers at once, one writer at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

namespace sv::server {

class RankIndex {
 public:
  RankIndex();
  ~RankIndex();
  RankIndex(const RankIndex&) = delete;
  RankIndex& operator=(const RankIndex&) = delete;

  // Records `name` at `score`, replacing its earlier score `previous` when it had one.
  void Place(const std::string& board, const std::string& name, int64_t score, const int64_t* previous);
  // Takes `name` at `score` off the board.
  void Remove(const std::string& board, const std::string& name, int64_t score);
  // The 1-based position an entry with this score and name has on the board.
  int64_t Position(const std::string& board, const std::string& name, int64_t score) const;
  // How many names the board holds.
  int64_t Size(const std::string& board) const;

 private:
  struct Board;
  mutable std::shared_mutex mutex_;
  std::map<std::string, std::unique_ptr<Board>, std::less<>> boards_;
};

}  // namespace sv::server
