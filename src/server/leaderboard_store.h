#pragma once
// Where leaderboard entries live. A board is named by its public code; within a board a name has
// one entry, which keeps its best score: a submit with a higher score replaces the entry (score,
// seconds, text and date), any other submit leaves it as it was. Boards are ordered by score,
// highest first, and equal scores by name (bytewise); positions are 1-based.
//
// Implementations are safe to call from many threads at once. A store that cannot reach its data
// throws StoreUnavailable (the server answers 503 until it is back).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sv::server {

struct BoardEntry {
  std::string name;
  int64_t score = 0;
  int64_t seconds = 0;
  std::string text;
  int64_t updatedUnix = 0;  // when the entry last changed (unix seconds)
  bool operator==(const BoardEntry&) const = default;
};

struct RankedEntry {
  BoardEntry entry;
  int64_t position = 0;  // 1-based
  bool operator==(const RankedEntry&) const = default;
};

struct SubmitOutcome {
  RankedEntry stored;     // the entry as the board now holds it
  bool improved = false;  // the submit changed the entry (new name or a higher score)
};

class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;
  // Adds or improves `entry` on `board`; inputs are already validated.
  virtual SubmitOutcome Submit(const std::string& board, const BoardEntry& entry) = 0;
  // The first `count` entries of the board, best first.
  virtual std::vector<RankedEntry> Top(const std::string& board, int count) = 0;
  // The entry of `name` with its position, or nothing when the board has no such name.
  virtual std::optional<RankedEntry> Find(const std::string& board, const std::string& name) = 0;
  // How many entries the board holds.
  virtual int64_t Count(const std::string& board) = 0;
  // One line for the start-up log ("sqlite /path/file", "redis 127.0.0.1:6379/0").
  virtual std::string Describe() const = 0;
  // Takes a write token for `address` from a bucket of `burst` tokens refilled at `perSecond`, kept
  // in the store for every server that shares it: true when taken, false when the address is over
  // its limit. Nothing when the store keeps no such buckets (each server then limits on its own).
  virtual std::optional<bool> TakeWriteToken(const std::string& /*address*/, double /*perSecond*/,
                                             double /*burst*/) {
    return std::nullopt;
  }
};

}  // namespace sv::server
