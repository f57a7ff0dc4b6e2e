#pragma once
// Where leaderboard entries live. A board is named by its public code; within a board a name has
// one entry, which keeps its best score: a submit with a higher score replaces the entry (score,
// seconds, text and date), any other submit leaves it as it was. Boards are ordered by score,
// highest first, and equal scores by name (bytewise); positions are 1-based.
//
// A name belongs to the first player who submits under it; entries made before players existed
// have no owner until a player's submit claims them. A banned player's entries are hidden: Top,
// Find and Count pass them over, and its submits are refused. Moderation (removing an entry,
// banning, unbanning) writes its audit row in the same step as the change.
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
  std::string owner;        // the owning player's id; "" when nobody owns it
  bool operator==(const BoardEntry&) const = default;
};

struct RankedEntry {
  BoardEntry entry;
  int64_t position = 0;  // 1-based
  bool operator==(const RankedEntry&) const = default;
};

enum class SubmitRefusal { None, PlayerBanned, NameOwned };

struct SubmitOutcome {
  RankedEntry stored;     // the entry as the board now holds it (empty when refused)
  bool improved = false;  // the submit changed the entry (new name or a higher score)
  SubmitRefusal refusal = SubmitRefusal::None;
};

// A registered player of one board. The token itself is never stored (see player_token.h).
struct PlayerRecord {
  std::string id;         // 24 lower-case hexadecimal characters
  std::string selector;   // the token's first characters, which find the record
  std::string salt;       // hexadecimal
  std::string tokenHash;  // SHA-256 over salt and token, hexadecimal
  int64_t createdUnix = 0;
  bool banned = false;
  bool operator==(const PlayerRecord&) const = default;
};

// One moderation step as the audit keeps it. `change` is written by the store: what it did.
struct AuditRecord {
  int64_t unixTime = 0;
  std::string address;  // the client's address, "local" for the command line
  std::string action;   // "delete", "ban" or "unban"
  std::string target;   // the entry's name or the player's id
  std::string change;
  bool operator==(const AuditRecord&) const = default;
};

// An entry as an operator sees it: hidden ones too.
struct ListedEntry {
  BoardEntry entry;
  bool hidden = false;
  bool operator==(const ListedEntry&) const = default;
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
  // Adds or improves `entry` on `board` for the player `entry.owner` (inputs already validated and
  // the player's token checked). Refused when that player is banned or another owns the name; an
  // entry nobody owns is claimed. An empty owner submits as nobody (data from before players).
  virtual SubmitOutcome Submit(const std::string& board, const BoardEntry& entry) = 0;
  // The first `count` shown entries of the board, best first.
  virtual std::vector<RankedEntry> Top(const std::string& board, int count) = 0;
  // The entry of `name` with its position, or nothing when the board has no such name (or hides it).
  virtual std::optional<RankedEntry> Find(const std::string& board, const std::string& name) = 0;
  // How many entries the board shows.
  virtual int64_t Count(const std::string& board) = 0;
  // Registers `player` on `board`; false when its id or selector is taken already.
  virtual bool AddPlayer(const std::string& board, const PlayerRecord& player) = 0;
  // The player whose token starts with `selector`, or nothing.
  virtual std::optional<PlayerRecord> PlayerBySelector(const std::string& board, const std::string& selector) = 0;
  // Removes the entry of `name` (hidden or not) and frees the name; `audit` is kept with its change.
  // The removed entry, or nothing (and no audit row) when the board has no such name.
  virtual std::optional<BoardEntry> RemoveEntry(const std::string& board, const std::string& name,
                                                const AuditRecord& audit) = 0;
  // Bans or unbans the player `id`, hiding or showing its entries, with its audit row. How many
  // entries were hidden or shown, or nothing (and no audit row) when the board has no such player.
  virtual std::optional<int64_t> SetBanned(const std::string& board, const std::string& id, bool banned,
                                           const AuditRecord& audit) = 0;
  // The newest `count` audit rows of the board, newest first.
  virtual std::vector<AuditRecord> AuditTrail(const std::string& board, int count) = 0;
  // The first `count` entries in board order, hidden ones included.
  virtual std::vector<ListedEntry> Listing(const std::string& board, int count) = 0;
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
