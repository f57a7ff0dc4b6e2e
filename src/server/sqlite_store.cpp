/*
 * Keeps leaderboard entries, players and an audit trail in an SQLite file, with the positions of
 * shown entries held in memory. Writes go one at a time through a single connection under
 * writeMutex_, reads borrow pooled connections, and a third kind of connection checkpoints the log
 * from its own thread. A write reaches the database first and the in-memory positions after it, so
 * a failed write leaves both in agreement. OpenSqliteStore creates the store and, when the file is
 * damaged, moves it aside and starts a new one.
 */
#include "server/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/file_quarantine.h"
#include "server/audit_log.h"
#include "server/rank_index.h"

namespace sv::server {
namespace fs = std::filesystem;
namespace {

// How long a connection waits for a lock held by another connection before the call fails as busy.
constexpr int kBusyTimeoutMs = 5000;
constexpr std::chrono::milliseconds kCheckpointEvery{200};
// Fifteen characters and the closing zero byte fill the array exactly; the zero is part of the
// file header and is compared too.
constexpr char kSqliteMagic[16] = "SQLite format 3";

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries(board TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL, text TEXT NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY(board, name))"
    " WITHOUT ROWID;"
    "CREATE INDEX IF NOT EXISTS entries_order ON entries(board, score DESC, name);"
    "CREATE TABLE IF NOT EXISTS players(board TEXT NOT NULL, id TEXT NOT NULL, selector TEXT NOT NULL,"
    " salt TEXT NOT NULL, hash TEXT NOT NULL, created INTEGER NOT NULL, banned INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY(board, id), UNIQUE(board, selector)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS audit(at INTEGER NOT NULL, board TEXT NOT NULL, address TEXT NOT NULL,"
    " action TEXT NOT NULL, target TEXT NOT NULL, change TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS audit_board ON audit(board);";
// Files from before players existed lack the owner and hidden columns.
constexpr const char* kHasOwners = "SELECT COUNT(*) FROM pragma_table_info('entries') WHERE name = 'owner'";
// New files take this step as well, because kSchema creates entries without these columns. The
// defaults leave existing rows unowned and shown.
constexpr const char* kAddOwners =
    "ALTER TABLE entries ADD COLUMN owner TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE entries ADD COLUMN hidden INTEGER NOT NULL DEFAULT 0;";
// Kept apart from kSchema because it can only be built once the owner column exists.
constexpr const char* kOwnerIndex = "CREATE INDEX IF NOT EXISTS entries_owner ON entries(board, owner);";
// The owner is written on insert but not on update; an existing row gets one through kClaim. The
// final WHERE keeps the stored row on an equal or lower score, and the statement then reports no
// change.
constexpr const char* kUpsert =
    "INSERT INTO entries(board, name, score, seconds, text, updated, owner) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)"
    " ON CONFLICT(board, name) DO UPDATE SET score = excluded.score, seconds = excluded.seconds,"
    " text = excluded.text, updated = excluded.updated WHERE excluded.score > entries.score";
constexpr const char* kClaim = "UPDATE entries SET owner = ?3 WHERE board = ?1 AND name = ?2 AND owner = ''";
constexpr const char* kFind =
    "SELECT score, seconds, text, updated, owner, hidden FROM entries WHERE board = ?1 AND name = ?2";
// Hidden entries are left out, so the positions count only what Top shows.
constexpr const char* kAll = "SELECT board, name, score FROM entries WHERE hidden = 0";
constexpr const char* kTop =
    "SELECT name, score, seconds, text, updated, owner FROM entries WHERE board = ?1 AND hidden = 0"
    " ORDER BY score DESC, name ASC LIMIT ?2";
constexpr const char* kListing =
    "SELECT name, score, seconds, text, updated, owner, hidden FROM entries WHERE board = ?1"
    " ORDER BY score DESC, name ASC LIMIT ?2";
constexpr const char* kCount = "SELECT COUNT(*) FROM entries WHERE board = ?1 AND hidden = 0";
// A clash on either the id or the selector inserts nothing, which AddPlayer reads from the change
// count.
constexpr const char* kAddPlayer =
    "INSERT INTO players(board, id, selector, salt, hash, created) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT DO NOTHING";
constexpr const char* kPlayerBySelector =
    "SELECT id, selector, salt, hash, created, banned FROM players WHERE board = ?1 AND selector = ?2";
constexpr const char* kPlayerBanned = "SELECT banned FROM players WHERE board = ?1 AND id = ?2";
constexpr const char* kSetBanned = "UPDATE players SET banned = ?3 WHERE board = ?1 AND id = ?2";
// The third parameter picks hidden or shown entries, so it serves both a ban and its reversal.
constexpr const char* kOwnedShown =
    "SELECT name, score FROM entries WHERE board = ?1 AND owner = ?2 AND hidden = ?3";
constexpr const char* kSetHidden = "UPDATE entries SET hidden = ?3 WHERE board = ?1 AND owner = ?2";
constexpr const char* kRemove = "DELETE FROM entries WHERE board = ?1 AND name = ?2";
constexpr const char* kAddAudit =
    "INSERT INTO audit(at, board, address, action, target, change) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
// Orders by insertion and not by the recorded time, so the latest row comes first even if the
// clock was set back.
constexpr const char* kAuditTrail =
    "SELECT at, address, action, target, change FROM audit WHERE board = ?1 ORDER BY rowid DESC LIMIT ?2";

// The low byte holds the primary code and the higher bits a detail: 267 is 11 plus 256, so it
// still counts as SQLITE_CORRUPT.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A failure of the database itself; `damaged` when the file is not a usable database.
struct DatabaseError : StoreUnavailable {
  DatabaseError(const std::string& what, bool damagedFile) : StoreUnavailable(what), damaged(damagedFile) {}
  bool damaged;
};

[[noreturn]] void Fail(sqlite3* db, int code, const char* step) {
  throw DatabaseError(std::string("sqlite ") + step + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)),
                      IsDamage(code));
}

struct StatementFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Binds in order and resets the statement when the use ends.
class Use {
 public:
  // The statement is borrowed from a Connection's cache, so two uses of the same SQL on one
  // connection must not overlap. They would share one cursor and one set of bindings.
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    // Resetting also ends a read that stopped before its last row, which would otherwise hold its
    // snapshot open and keep the log from being fully checkpointed.
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  Use& Text(const std::string& v) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must stay alive
    // and unchanged until this object is gone. Parameters are numbered from 1, hence the increment
    // before the bind.
    sqlite3_bind_text(s_, ++index_, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
    return *this;
  }
  Use& Int(int64_t v) {
    sqlite3_bind_int64(s_, ++index_, v);
    return *this;
  }
  // The next row, false when done; throws on an error.
  bool Step(const char* what) {
    const int code = sqlite3_step(s_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Fail(sqlite3_db_handle(s_), code, what);
  }
  int64_t IntAt(int column) const { return sqlite3_column_int64(s_, column); }
  std::string TextAt(int column) const {
    // The text is fetched before its length, because the fetch may convert the value and change
    // its size. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s_, column))) : std::string();
  }

 private:
  sqlite3_stmt* s_;
  int index_ = 0;
};

// One open connection with its prepared statements.
class Connection {
 public:
  explicit Connection(const fs::path& file) {
    // NOMUTEX turns off SQLite's own locking of the connection, so only one thread at a time may
    // use it. writeMutex_ ensures this for the writer, a Lease for a reader, and the Checkpointer
    // uses its own from its thread.
    const int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                                             SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
      // The message belongs to the handle, so it is copied before the close. The close is done
      // here because a constructor that throws does not run its destructor.
      std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
      sqlite3_close(db_);
      db_ = nullptr;
      throw DatabaseError("sqlite open: " + why, IsDamage(code));
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  }
  ~Connection() {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    statements_.clear();
    sqlite3_close(db_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Exec(const char* sql, const char* what) {
    const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) Fail(db_, code, what);
  }
  std::string QueryText(const char* sql, const char* what) {
    Use use(Prepared(sql));
    return use.Step(what) ? use.TextAt(0) : std::string();
  }
  // The statement for `sql`, prepared on first use and kept.
  sqlite3_stmt* Prepared(const char* sql) {
    for (auto& [text, statement] : statements_) {
      // Compares addresses and not characters, and keeps the pointer. `sql` must therefore be a
      // constant that lives as long as the connection; text built at run time would miss the cache
      // or leave a dangling key.
      if (text == sql) return statement.get();
    }
    sqlite3_stmt* made = nullptr;
    const int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr);
    if (code != SQLITE_OK) Fail(db_, code, "prepare");
    statements_.emplace_back(sql, Statement(made));
    return made;
  }
  int Changes() const { return sqlite3_changes(db_); }
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::vector<std::pair<const char*, Statement>> statements_;
};

// An entry with whether it is hidden, found by name whether hidden or not.
std::optional<ListedEntry> FindOn(Connection& c, const std::string& board, const std::string& name) {
  Use use(c.Prepared(kFind));
  use.Text(board).Text(name);
  if (!use.Step("find")) return std::nullopt;
  return ListedEntry{{name, use.IntAt(0), use.IntAt(1), use.TextAt(2), use.IntAt(3), use.TextAt(4)}, use.IntAt(5) != 0};
}

// One transaction on the writer; rolled back unless committed.
class Transaction {
 public:
  // IMMEDIATE takes the write lock at the start, so a wait for it happens before the first read
  // and not halfway through, when the read has to be followed by a write.
  explicit Transaction(Connection& c) : c_(c) { c_.Exec("BEGIN IMMEDIATE", "begin"); }
  ~Transaction() {
    if (!done_) sqlite3_exec(c_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    c_.Exec("COMMIT", "commit");
    // Set only after the commit succeeded; if it throws, the destructor rolls back.
    done_ = true;
  }

 private:
  Connection& c_;
  bool done_ = false;
};

// Holds an exclusive lock on "<file>.lock" while the store is open: positions are kept in this
// process's memory, so a second server on the same file would answer wrong positions.
class ProcessLock {
 public:
  explicit ProcessLock(const fs::path& file) {
    const std::string lockFile = file.string() + ".lock";
    // The lock belongs to this open descriptor and ends when it is closed, so a crash leaves no
    // stale lock even though the file remains. O_CLOEXEC keeps programs started from here from
    // inheriting it and holding the lock on.
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) throw StoreUnavailable("cannot open " + lockFile + ": " + std::strerror(errno));
    // LOCK_NB makes a second server fail at once instead of waiting for the first to end.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd_);
      throw StoreUnavailable(file.string() + " is in use by another server (one server per SQLite file; "
                             "several servers share a Redis)");
    }
  }
  ~ProcessLock() { ::close(fd_); }
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;

 private:
  int fd_ = -1;
};

// Copies the write-ahead log into the database file from its own thread and connection, a few
// times a second, so that submits never wait for a checkpoint's disk flush.
class Checkpointer {
 public:
  explicit Checkpointer(const fs::path& file) : connection_(file), thread_([this] { Run(); }) {}
  ~Checkpointer() {
    {
      // Run holds the mutex except while it waits, so this blocks until a checkpoint in progress
      // is done. Setting the flag under the lock keeps the wake-up from being missed.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    // Returns false after 200 ms without a stop, which leads to a checkpoint, and true as soon as
    // stopping_ is set, which ends the thread.
    while (!wake_.wait_for(lock, kCheckpointEvery, [this] { return stopping_; })) {
      // A busy or failed checkpoint is tried again at the next turn; the log stays valid meanwhile.
      sqlite3_wal_checkpoint_v2(connection_.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
  }

  Connection connection_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  // Declared last, since members are initialised in this order and the thread uses the mutex, the
  // condition and the flag as soon as it starts.
  std::thread thread_;
};

bool HasForeignHeader(const fs::path& file) {
  std::error_code error;
  // A missing or empty file is fine, as SQLite makes a new database of it. A file shorter than the
  // 16 header bytes fails the read below and counts as foreign.
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) == 0) return false;
  char head[sizeof kSqliteMagic] = {};
  std::ifstream in(file, std::ios::binary);
  return !in.read(head, sizeof head) || std::memcmp(head, kSqliteMagic, sizeof head) != 0;
}

class SqliteStore final : public LeaderboardStore {
 public:
  // The process lock is taken before the file is examined or changed. The steps after it depend on
  // their order: the check precedes the schema, the columns precede their index and the positions,
  // and the checkpointer starts last.
  explicit SqliteStore(fs::path file) : file_(std::move(file)), lock_(file_) {
    if (HasForeignHeader(file_)) throw DatabaseError("not an SQLite database", true);
    writer_ = std::make_unique<Connection>(file_);
    writer_->Exec("PRAGMA journal_mode=WAL", "journal mode");
    // In WAL mode NORMAL leaves the disk flush to checkpoints, so a commit does not wait for one.
    // A power loss can cost the latest commits but does not corrupt the file.
    writer_->Exec("PRAGMA synchronous=NORMAL", "synchronous");
    // Stops the writer from checkpointing within a commit, since the Checkpointer does that work.
    writer_->Exec("PRAGMA wal_autocheckpoint=0", "checkpoints");
    if (const std::string check = writer_->QueryText("PRAGMA quick_check", "check"); check != "ok") {
      throw DatabaseError("quick_check: " + check, true);
    }
    writer_->Exec(kSchema, "schema");
    if (writer_->QueryText(kHasOwners, "columns") == "0") writer_->Exec(kAddOwners, "owners");
    writer_->Exec(kOwnerIndex, "owner index");
    LoadPositions();
    checkpointer_ = std::make_unique<Checkpointer>(file_);
  }

  // Refusals come first: a banned player, then a name owned by someone else, which includes a
  // submit without an owner to an owned name. Banned players are turned away before any write, so
  // their hidden entries are not changed here.
  SubmitOutcome Submit(const std::string& board, const BoardEntry& e) override {
    std::lock_guard lock(writeMutex_);
    if (!e.owner.empty() && IsBanned(board, e.owner)) return {{}, false, SubmitRefusal::PlayerBanned};
    auto before = FindOn(*writer_, board, e.name);
    if (before && !before->entry.owner.empty() && before->entry.owner != e.owner) {
      return {{}, false, SubmitRefusal::NameOwned};
    }
    // An unowned name goes to the first player who submits to it, even when the score is no
    // better. The copy in memory is updated too, so the answer shows the new owner.
    if (before && before->entry.owner.empty() && !e.owner.empty()) {
      Use use(writer_->Prepared(kClaim));
      use.Text(board).Text(e.name).Text(e.owner);
      use.Step("claim");
      before->entry.owner = e.owner;
    }
    // A tie keeps the stored entry: with 500 stored, a submit of 500 returns the old entry and
    // false, and 501 goes on to be stored.
    if (before && before->entry.score >= e.score) return {Ranked(board, before->entry), false};
    {
      Use use(writer_->Prepared(kUpsert));
      use.Text(board).Text(e.name).Int(e.score).Int(e.seconds).Text(e.text).Int(e.updatedUnix).Text(e.owner);
      use.Step("submit");
      if (writer_->Changes() != 1) throw StoreUnavailable("sqlite: a better submit was not stored");
    }
    // Passes the old score when the name was already placed and null for a new name, so the index
    // can tell a move from an addition.
    positions_.Place(board, e.name, e.score, before ? &before->entry.score : nullptr);
    return {Ranked(board, e), true};
  }

  std::vector<RankedEntry> Top(const std::string& board, int count) override {
    auto reader = Borrow();
    std::vector<RankedEntry> top;
    Use use(reader->Prepared(kTop));
    use.Text(board).Int(count);
    while (use.Step("top")) {
      // The position is worked out before the row is added, so the first row gets 1. Equal scores
      // still get different positions, in order of name.
      top.push_back({{use.TextAt(0), use.IntAt(1), use.IntAt(2), use.TextAt(3), use.IntAt(4), use.TextAt(5)},
                     static_cast<int64_t>(top.size()) + 1});
    }
    return top;
  }

  std::optional<RankedEntry> Find(const std::string& board, const std::string& name) override {
    auto reader = Borrow();
    auto found = FindOn(*reader, board, name);
    // A hidden entry is answered like a missing one, and has no place in positions_ to report.
    if (!found || found->hidden) return std::nullopt;
    return Ranked(board, found->entry);
  }

  int64_t Count(const std::string& board) override {
    auto reader = Borrow();
    Use use(reader->Prepared(kCount));
    use.Text(board);
    // COUNT(*) yields one row even for an unknown board, so the result of the step needs no check.
    use.Step("count");
    return use.IntAt(0);
  }

  bool AddPlayer(const std::string& board, const PlayerRecord& p) override {
    std::lock_guard lock(writeMutex_);
    Use use(writer_->Prepared(kAddPlayer));
    use.Text(board).Text(p.id).Text(p.selector).Text(p.salt).Text(p.tokenHash).Int(p.createdUnix);
    use.Step("add player");
    return writer_->Changes() == 1;
  }

  std::optional<PlayerRecord> PlayerBySelector(const std::string& board, const std::string& selector) override {
    auto reader = Borrow();
    Use use(reader->Prepared(kPlayerBySelector));
    use.Text(board).Text(selector);
    if (!use.Step("player")) return std::nullopt;
    return PlayerRecord{use.TextAt(0), use.TextAt(1), use.TextAt(2), use.TextAt(3), use.IntAt(4), use.IntAt(5) != 0};
  }

  std::optional<BoardEntry> RemoveEntry(const std::string& board, const std::string& name,
                                        const AuditRecord& audit) override {
    std::lock_guard lock(writeMutex_);
    // Declared after the lock, so a rollback happens before another writer can enter. The deletion
    // and its audit row are stored together or not at all; an unknown name leaves neither.
    Transaction transaction(*writer_);
    auto found = FindOn(*writer_, board, name);
    if (!found) return std::nullopt;
    {
      Use use(writer_->Prepared(kRemove));
      use.Text(board).Text(name);
      use.Step("remove");
    }
    Audit(board, audit, RemovalChange(found->entry));
    transaction.Commit();
    // Done after the commit, so a failed commit leaves the positions as they were. A hidden entry
    // was not in the index, so there is nothing to take out.
    if (!found->hidden) positions_.Remove(board, name, found->entry.score);
    return found->entry;
  }

  // Returns how many entries changed between shown and hidden, or nothing for an unknown player.
  // Banning a player with three shown entries gives 3; banning again gives 0 but still adds an
  // audit row.
  std::optional<int64_t> SetBanned(const std::string& board, const std::string& id, bool banned,
                                   const AuditRecord& audit) override {
    std::lock_guard lock(writeMutex_);
    Transaction transaction(*writer_);
    std::optional<bool> was;
    {
      Use use(writer_->Prepared(kPlayerBanned));
      use.Text(board).Text(id);
      if (use.Step("player")) was = use.IntAt(0) != 0;
    }
    if (!was) return std::nullopt;
    std::vector<std::pair<std::string, int64_t>> moved;
    if (*was != banned) {
      // Collected before the update, because afterwards the hidden flag no longer tells which
      // entries changed. A ban asks for the shown ones, a reversal for the hidden ones.
      moved = OwnedEntries(board, id, !banned);
      Use ban(writer_->Prepared(kSetBanned));
      ban.Text(board).Text(id).Int(banned ? 1 : 0);
      ban.Step("ban");
      Use hide(writer_->Prepared(kSetHidden));
      hide.Text(board).Text(id).Int(banned ? 1 : 0);
      hide.Step("hide");
    }
    Audit(board, audit, BanChange(banned, *was != banned, static_cast<int64_t>(moved.size())));
    transaction.Commit();
    // Brings the index in line once the commit has succeeded. Returning entries are placed with
    // null, since the ban had removed them.
    for (const auto& [name, score] : moved) {
      if (banned) {
        positions_.Remove(board, name, score);
      } else {
        positions_.Place(board, name, score, nullptr);
      }
    }
    return static_cast<int64_t>(moved.size());
  }

  std::vector<AuditRecord> AuditTrail(const std::string& board, int count) override {
    auto reader = Borrow();
    Use use(reader->Prepared(kAuditTrail));
    use.Text(board).Int(count);
    std::vector<AuditRecord> rows;
    while (use.Step("audit")) rows.push_back({use.IntAt(0), use.TextAt(1), use.TextAt(2), use.TextAt(3), use.TextAt(4)});
    return rows;
  }

  std::vector<ListedEntry> Listing(const std::string& board, int count) override {
    auto reader = Borrow();
    Use use(reader->Prepared(kListing));
    use.Text(board).Int(count);
    std::vector<ListedEntry> rows;
    while (use.Step("listing")) {
      rows.push_back({{use.TextAt(0), use.IntAt(1), use.IntAt(2), use.TextAt(3), use.IntAt(4), use.TextAt(5)},
                      use.IntAt(6) != 0});
    }
    return rows;
  }

  std::string Describe() const override { return "sqlite " + file_.string(); }

 private:
  // The score has to be the one the index holds for this name, so callers pass the stored entry or
  // the one just placed.
  RankedEntry Ranked(const std::string& board, const BoardEntry& e) const {
    return {e, positions_.Position(board, e.name, e.score)};
  }

  // Reads through the writer connection, so the caller must hold writeMutex_. An unknown player
  // counts as not banned.
  bool IsBanned(const std::string& board, const std::string& id) {
    Use use(writer_->Prepared(kPlayerBanned));
    use.Text(board).Text(id);
    return use.Step("player") && use.IntAt(0) != 0;
  }

  // Name and score of each entry of `id` that is hidden (or shown).
  std::vector<std::pair<std::string, int64_t>> OwnedEntries(const std::string& board, const std::string& id,
                                                            bool hidden) {
    Use use(writer_->Prepared(kOwnedShown));
    use.Text(board).Text(id).Int(hidden ? 1 : 0);
    std::vector<std::pair<std::string, int64_t>> out;
    while (use.Step("owned")) out.emplace_back(use.TextAt(0), use.IntAt(1));
    return out;
  }

  // Both callers run this inside their open transaction, which ties the row to the change it
  // describes. The change text comes from the argument and not from the record.
  void Audit(const std::string& board, const AuditRecord& a, const std::string& change) {
    Use use(writer_->Prepared(kAddAudit));
    use.Int(a.unixTime).Text(board).Text(a.address).Text(a.action).Text(a.target).Text(change);
    use.Step("audit");
  }

  // Reads every shown entry once at start-up; after that the index is kept current by Submit,
  // RemoveEntry and SetBanned.
  void LoadPositions() {
    Use use(writer_->Prepared(kAll));
    while (use.Step("load")) positions_.Place(use.TextAt(0), use.TextAt(1), use.IntAt(2), nullptr);
  }

  // A reader connection for one call; it goes back to the pool when the call ends.
  struct Lease {
    SqliteStore* store;
    std::unique_ptr<Connection> connection;
    Connection* operator->() { return connection.get(); }
    Connection& operator*() { return *connection; }
    Lease(SqliteStore* s, std::unique_ptr<Connection> c) : store(s), connection(std::move(c)) {}
    Lease(Lease&&) = default;
    ~Lease() {
      // Moving a lease empties its pointer, so only the last holder returns the connection.
      // Callers declare their Use after the lease, so the statement is reset before another thread
      // can borrow the connection.
      if (!connection) return;
      std::lock_guard lock(store->poolMutex_);
      store->idle_.push_back(std::move(connection));
    }
  };

  Lease Borrow() {
    {
      std::lock_guard lock(poolMutex_);
      if (!idle_.empty()) {
        auto c = std::move(idle_.back());
        idle_.pop_back();
        return Lease(this, std::move(c));
      }
    }
    // Opened outside the pool lock, so a slow open does not hold up other readers. The pool grows
    // to the largest number of simultaneous reads and keeps those connections until the store
    // closes.
    return Lease(this, std::make_unique<Connection>(file_));
  }

  fs::path file_;
  // Declared before the connections and so destroyed after them: the file stays locked until they
  // are closed. It follows file_, which it is built from.
  ProcessLock lock_;
  RankIndex positions_;
  std::mutex writeMutex_;
  std::unique_ptr<Connection> writer_;
  std::unique_ptr<Checkpointer> checkpointer_;
  std::mutex poolMutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace

std::unique_ptr<LeaderboardStore> OpenSqliteStore(const fs::path& file, StoreLog log) {
  std::error_code ignored;
  // An error is ignored here because opening the lock file in a missing folder fails with a
  // message of its own.
  fs::create_directories(file.parent_path(), ignored);
  try {
    return std::make_unique<SqliteStore>(file);
  } catch (const DatabaseError& e) {
    // Only damage leads to a new file. Other failures, such as a busy database or a full disk, go
    // to the caller and leave the data in place.
    if (!e.damaged) throw;
    std::string error;
    // By now the failed store has been unwound, so its connections are closed and its lock is free
    // for the second attempt. The log and shared-memory files are named too, because they belong
    // to the damaged database and not to its successor.
    auto moved = MoveDamagedFileAside(file, {"-wal", "-shm"}, error);
    if (!moved) throw StoreUnavailable("damaged database " + file.string() + " cannot be moved aside: " + error);
    if (log) log("damaged database " + file.string() + " (" + e.what() + ") moved aside to " + moved->string());
    // Tried once more only; a second failure goes to the caller.
    return std::make_unique<SqliteStore>(file);
  }
}

}  // namespace sv::server
