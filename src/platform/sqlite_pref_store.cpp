// The preference store's file on SQLite: one WITHOUT ROWID table kv(k, v) in WAL mode. Each commit
// is one transaction, so a killed process loses at most the write it was in the middle of. A file
// that cannot be our database is moved aside (never deleted) and an empty store takes its place.
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/durable_pref_store.h"
#include "platform/file_quarantine.h"
#include "platform/log.h"
#include "platform/pref_store.h"

namespace sv {

namespace fs = std::filesystem;

namespace {

// Opening runs before the first frame and may wait this long for another process's lock.
constexpr std::chrono::milliseconds kOpenLockWait{2000};
constexpr char kSqliteMagic[16] = "SQLite format 3";  // the first 16 bytes, NUL included

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY NOT NULL, v) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv(k, v) VALUES(?1, ?2) ON CONFLICT(k) DO UPDATE SET v = excluded.v";
constexpr const char* kSelectAll = "SELECT k, v FROM kv";
constexpr const char* kDelete = "DELETE FROM kv WHERE k = ?1";

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why a file could not be used. `damaged` files are moved aside; others (locked, unreadable,
// read-only, disk full) are left alone, since the file itself may be fine.
struct Problem {
  bool damaged = false;
  std::string reason;
};
using Outcome = std::optional<Problem>;  // empty when the step succeeded

// Resets a statement when a use of it ends, so no read transaction stays open.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() { sqlite3_reset(statement_); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

void Report(Log* log, bool warning, const std::string& line) {
  if (!log) {
    std::fprintf(stderr, "[%s] %s\n", warning ? "warn" : "error", line.c_str());
  } else if (warning) {
    log->Warn(line);
  } else {
    log->Error(line);
  }
}

bool IsDamageCode(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// A stored float: a real, or the 4-byte blob that holds a NaN (SQLite turns a NaN real into NULL).
std::optional<float> StoredFloat(sqlite3_value* value) {
  if (!value) return std::nullopt;
  if (sqlite3_value_type(value) == SQLITE_FLOAT) return static_cast<float>(sqlite3_value_double(value));
  if (sqlite3_value_type(value) == SQLITE_BLOB && sqlite3_value_bytes(value) == sizeof(float)) {
    float bits;
    std::memcpy(&bits, sqlite3_value_blob(value), sizeof bits);
    return bits;
  }
  return std::nullopt;
}

std::optional<int32_t> StoredInt(sqlite3_value* value) {
  if (!value || sqlite3_value_type(value) != SQLITE_INTEGER) return std::nullopt;
  sqlite3_int64 number = sqlite3_value_int64(value);
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(number);
}

std::optional<std::string> StoredString(sqlite3_value* value) {
  if (!value || sqlite3_value_type(value) != SQLITE_TEXT) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string(text, static_cast<size_t>(sqlite3_value_bytes(value))) : std::string();
}

// A stored value as the store keeps it in memory.
StoredPref StoredOf(sqlite3_value* value) {
  if (auto number = StoredInt(value)) return *number;
  if (auto real = StoredFloat(value)) return *real;
  if (auto text = StoredString(value)) return *text;
  // Values no setter writes: NULL, integers past 32 bits, other blobs.
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return ForeignPref{"<null>"};
    case SQLITE_INTEGER: return ForeignPref{"<integer " + std::to_string(sqlite3_value_int64(value)) + ">"};
    default: return ForeignPref{"<blob of " + std::to_string(sqlite3_value_bytes(value)) + " bytes>"};
  }
}

void BindValue(sqlite3_stmt* statement, const PrefValue& value) {
  struct Binder {
    sqlite3_stmt* s;
    void operator()(int32_t v) const { sqlite3_bind_int(s, 2, v); }
    // SQLite turns a NaN real into NULL, so a NaN is kept as its four bytes.
    void operator()(float v) const {
      if (std::isnan(v)) {
        sqlite3_bind_blob(s, 2, &v, sizeof v, SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_double(s, 2, v);
      }
    }
    void operator()(const std::string& v) const {
      sqlite3_bind_text(s, 2, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
    }
  };
  std::visit(Binder{statement}, value);
}

// A non-empty file must start with the SQLite header; an empty one is a new database.
Outcome CheckHeader(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  auto size = fs::file_size(file, error);
  if (error || size == 0) return std::nullopt;
  if (size < 100) return Problem{true, "shorter than a database header"};
  char head[sizeof kSqliteMagic] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(head, sizeof head)) return Problem{false, "the file cannot be read"};
  if (std::memcmp(head, kSqliteMagic, sizeof head) != 0) return Problem{true, "not an SQLite database"};
  return std::nullopt;
}

class SqlitePrefFile final : public PrefFile {
 public:
  SqlitePrefFile(fs::path file, Log* log) : file_(std::move(file)), log_(log) {}

  // Opens the file, checks it, switches to WAL and prepares the statements.
  Outcome Open();
  // Every stored key and value.
  Outcome LoadAll(StoredPrefs& values);

  bool Commit(const std::vector<PrefChange>& changes) override;
  bool Checkpoint() override;
  void SetLockWait(std::chrono::milliseconds wait) override {
    sqlite3_busy_timeout(db_.get(), static_cast<int>(wait.count()));
  }

 private:
  Problem Failure(int code, const std::string& step) const;
  Outcome QueryText(const char* sql, std::string& text);
  Outcome Exec(const char* sql);
  Outcome QuickCheck();
  Outcome HasTable(bool& exists);
  Outcome Configure();
  Outcome Prepare();
  int Apply(const PrefChange& change);
  int ApplyAll(const std::vector<PrefChange>& changes);
  void ReportFailure(const char* action, const std::string& what, int code) const;

  fs::path file_;
  Log* log_;
  Database db_;  // declared before the statements so that they are finalized first
  Statement upsert_;
  Statement delete_;
};


Problem SqlitePrefFile::Failure(int code, const std::string& step) const {
  const char* message = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  return Problem{IsDamageCode(code), step + ": " + message};
}

void SqlitePrefFile::ReportFailure(const char* action, const std::string& what, int code) const {
  Report(log_, true, "Preference store " + file_.string() + ": " + action + " of " + what + " failed (" +
                         sqlite3_errstr(code) + "): " + sqlite3_errmsg(db_.get()));
}

Outcome SqlitePrefFile::QueryText(const char* sql, std::string& text) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return Failure(code, sql);
  code = sqlite3_step(raw);
  if (code != SQLITE_ROW) return Failure(code, sql);
  const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
  text = column ? column : "";
  return std::nullopt;
}

Outcome SqlitePrefFile::Exec(const char* sql) {
  int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Failure(code, sql);
  return std::nullopt;
}

Outcome SqlitePrefFile::QuickCheck() {
  std::string verdict;
  if (auto problem = QueryText("PRAGMA quick_check(1)", verdict)) return problem;
  if (verdict != "ok") return Problem{true, "integrity check: " + verdict};
  return std::nullopt;
}

Outcome SqlitePrefFile::HasTable(bool& exists) {
  std::string count;
  if (auto problem = QueryText("SELECT count(*) FROM sqlite_master WHERE name = 'kv'", count)) {
    return problem;
  }
  exists = count != "0";
  return std::nullopt;
}

// WAL keeps a killed writer from damaging the file; NORMAL sync keeps a write near 30 µs.
Outcome SqlitePrefFile::Configure() {
  std::string mode;
  if (auto problem = QueryText("PRAGMA journal_mode=WAL", mode)) return problem;
  if (mode != "wal") {
    Report(log_, true, "Preference store " + file_.string() + ": WAL unavailable, journal mode " + mode);
  }
  if (auto problem = Exec("PRAGMA synchronous=NORMAL")) return problem;
  return Exec(kCreateTable);
}

Outcome SqlitePrefFile::Prepare() {
  struct Wanted {
    Statement& statement;
    const char* sql;
  };
  for (Wanted wanted : {Wanted{upsert_, kUpsert}, Wanted{delete_, kDelete}}) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v3(db_.get(), wanted.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    wanted.statement.reset(raw);
    if (code != SQLITE_OK) return Failure(code, wanted.sql);
  }
  return std::nullopt;
}

Outcome SqlitePrefFile::Open() {
  sqlite3* raw = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  int code = sqlite3_open_v2(file_.c_str(), &raw, flags, nullptr);
  db_.reset(raw);  // a handle comes back even when the open fails, and must be closed
  if (code != SQLITE_OK) return Failure(code, "open");
  SetLockWait(kOpenLockWait);
  if (auto problem = QuickCheck()) return problem;
  // An existing kv table of another shape fails to prepare: caught before anything is written.
  bool existing = false;
  if (auto problem = HasTable(existing)) return problem;
  if (existing) {
    if (auto problem = Prepare()) return Problem{true, "unexpected table kv (" + problem->reason + ")"};
  }
  if (auto problem = Configure()) return problem;
  return existing ? std::nullopt : Prepare();
}

Outcome SqlitePrefFile::LoadAll(StoredPrefs& values) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db_.get(), kSelectAll, -1, &raw, nullptr);
  Statement statement(raw);
  if (code != SQLITE_OK) return Failure(code, kSelectAll);
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    std::string name = key ? std::string(key, static_cast<size_t>(sqlite3_column_bytes(raw, 0))) : "";
    values[std::move(name)] = StoredOf(sqlite3_column_value(raw, 1));
  }
  if (code != SQLITE_DONE) return Failure(code, kSelectAll);
  return std::nullopt;
}

int SqlitePrefFile::Apply(const PrefChange& change) {
  sqlite3_stmt* statement = change.value ? upsert_.get() : delete_.get();
  StatementUse use(statement);
  BindKey(statement, change.key);
  if (change.value) BindValue(statement, *change.value);
  return sqlite3_step(statement);
}

// Several changes share one transaction, so a kill keeps all of them or none.
int SqlitePrefFile::ApplyAll(const std::vector<PrefChange>& changes) {
  if (changes.size() == 1) return Apply(changes.front());
  int code = sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return code;
  for (const PrefChange& change : changes) {
    code = Apply(change);
    if (code != SQLITE_DONE) break;
  }
  if (code == SQLITE_DONE) code = sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK && code != SQLITE_DONE) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
  }
  return SQLITE_DONE;
}

bool SqlitePrefFile::Commit(const std::vector<PrefChange>& changes) {
  if (changes.empty()) return true;
  const int code = ApplyAll(changes);
  if (code == SQLITE_DONE) return true;
  std::string what = "\"" + changes.front().key + "\"";
  if (changes.size() > 1) what += " and " + std::to_string(changes.size() - 1) + " more";
  ReportFailure("write", what, code);
  return false;
}

// TRUNCATE copies every committed frame into the main file, syncs it and empties the WAL. It waits
// (up to the lock wait) for other readers, where PASSIVE could stop short and leave frames behind.
bool SqlitePrefFile::Checkpoint() {
  int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (code == SQLITE_OK) return true;
  Report(log_, true, "Preference store " + file_.string() + ": checkpoint failed (" +
                         sqlite3_errstr(code) + "): " + sqlite3_errmsg(db_.get()));
  return false;
}

// Opens the file and reads it whole, or says why not. The file is closed again when that fails.
std::unique_ptr<SqlitePrefFile> TryOpen(const fs::path& file, Log* log, StoredPrefs& values, Problem& problem) {
  if (auto header = CheckHeader(file)) {
    problem = *header;
    return nullptr;
  }
  auto opened = std::make_unique<SqlitePrefFile>(file, log);
  Outcome failure = opened->Open();
  if (!failure) failure = opened->LoadAll(values);
  if (failure) {
    problem = *failure;
    values.clear();
    return nullptr;
  }
  return opened;
}

std::unique_ptr<SqlitePrefFile> OpenOrRecoverFile(const fs::path& file, Log* log, StoredPrefs& values) {
  std::error_code ignored;  // a failure here shows up as a failed open below
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
  Problem problem;
  if (auto opened = TryOpen(file, log, values, problem)) return opened;
  std::string where = "Preference store " + file.string();
  if (problem.damaged) {
    std::string moveError;
    // A -wal left behind would be replayed into the new database, so the siblings move too.
    auto aside = MoveDamagedFileAside(file, {"-wal", "-shm"}, moveError);
    if (!aside) {
      Report(log, false, where + " is damaged (" + problem.reason + ") and could not be moved aside (" +
                             moveError + "); keeping preferences in memory only");
      return nullptr;
    }
    Report(log, true, where + " is damaged (" + problem.reason + "); moved it to " + aside->string() +
                          " and started an empty store");
    if (auto opened = TryOpen(file, log, values, problem)) return opened;
  }
  Report(log, false, where + " cannot be opened (" + problem.reason +
                         "); keeping preferences in memory only");
  return nullptr;
}

}  // namespace

std::unique_ptr<PrefStore> OpenSqlitePrefStore(const fs::path& file, Log* log) {
  StoredPrefs values;
  std::unique_ptr<SqlitePrefFile> opened;
  try {
    opened = OpenOrRecoverFile(file, log, values);
  } catch (const std::exception& error) {
    Report(log, false, "Preference store " + file.string() + ": " + error.what() +
                           "; keeping preferences in memory only");
    opened.reset();
    values.clear();
  }
  return std::make_unique<DurablePrefStore>(std::move(opened), std::move(values), log,
                                            "Preference store " + file.string());
}

}  // namespace sv
