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

// The write limit of one client address.
struct WriteLimit {
  std::string address;
  double perSecond = 0;
  double burst = 0;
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
  // Whether the store keeps the write limit's buckets itself, for every server that shares it
  // (Redis). Otherwise each server limits its clients on its own, before calling the store.
  virtual bool SharesWriteLimits() const { return false; }
  // Where the store shares the limits: takes a token for `limit.address` on `board` (a bucket of
  // `burst` tokens refilled at `perSecond`); false when the address is over its limit ...
  virtual bool TakeWriteToken(const std::string& /*board*/, const WriteLimit& /*limit*/) { return true; }
  // ... and the same in one step with a submit, which is made only with the token; nothing when
  // the address is over its limit.
  virtual std::optional<SubmitOutcome> SubmitLimited(const std::string& board, const BoardEntry& entry,
                                                     const WriteLimit& /*limit*/) {
    return Submit(board, entry);
  }
};

}  // namespace sv::server
