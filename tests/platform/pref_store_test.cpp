/*
 * Checks the preference stores through their common interface, then puts the SQLite one under
 * stress. The parameterised suite stores one shared table of typed values in a memory and a SQLite
 * store and reads each back with every getter. The SQLite suite reopens the same file again and
 * again, using separate connections and raw bytes to see what really reached the disk. It covers
 * refused writes, half-failed batches, damaged files and processes killed in mid-write. Log lines
 * are part of the contract: ordinary use must leave none, and each failure has expected text.
 */
#include "platform/pref_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <thread>

#include "platform/durable_pref_store.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace sv {
namespace {

namespace fs = std::filesystem;
using Value = MemoryPrefStore::Value;

// These three must differ from every stored value. Otherwise a getter that wrongly returned its
// fallback, or wrongly returned the value, would go unnoticed.
constexpr int32_t kIntFallback = 424242;
constexpr float kFloatFallback = 4.25f;
const std::string kStringFallback = "fallback";

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The first column of the first row of `sql`, run on `file` through a separate connection.
std::string QueryOne(const fs::path& file, const char* sql) {
  // Opens without the create flag, so a missing file gives "<error>" instead of a new empty
  // database. The same text comes back when the SQL does not compile or yields no row. The first
  // column must not be NULL, since a null pointer cannot be assigned to a std::string.
  sqlite3* db = nullptr;
  std::string result = "<error>";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

void ExecOn(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // Unlike QueryOne, this creates the file if it is missing, which the damage case with a foreign
  // kv table relies on. A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void Put(PrefStore& store, const std::string& key, const Value& value) {
  // One overload per type a Value can hold, so std::visit picks the setter matching the stored
  // alternative. The setters' results are dropped; callers judge success by reading back.
  struct Setter {
    PrefStore& store;
    const std::string& key;
    void operator()(int32_t v) const { store.SetInt(key, v); }
    void operator()(float v) const { store.SetFloat(key, v); }
    void operator()(const std::string& v) const { store.SetString(key, v); }
  };
  std::visit(Setter{store, key}, value);
}

// Reads `key` with each getter and a fallback no case stores. The getter of the stored type must
// give the value back (floats bit for bit); the others must give their fallback.
void ExpectTypedReads(const PrefStore& store, const std::string& key, const Value& value) {
  const int32_t* asInt = std::get_if<int32_t>(&value);
  const float* asFloat = std::get_if<float>(&value);
  const std::string* asString = std::get_if<std::string>(&value);
  EXPECT_EQ(store.GetInt(key, kIntFallback), asInt ? *asInt : kIntFallback) << "GetInt";
  // Compared as bits because float equality is wrong at both ends: NaN never equals itself, and
  // -0.0 equals 0.0 although the sign must survive.
  EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key, kFloatFallback)),
            std::bit_cast<uint32_t>(asFloat ? *asFloat : kFloatFallback))
      << "GetFloat gave " << store.GetFloat(key, kFloatFallback);
  EXPECT_EQ(store.GetString(key, kStringFallback), asString ? *asString : kStringFallback) << "GetString";
}

struct StoredCase {
  std::string name;
  std::string key;
  Value value;
  std::string described;  // what Describe must print
};

const std::vector<StoredCase>& StoredCases() {
  using F = std::numeric_limits<float>;
  using I = std::numeric_limits<int32_t>;
  // Keys must be distinct, since all cases sit in one store at once. Floats are described by the
  // shortest decimal that reads back as the same float: 0.1f gives "0.1", and the next float after
  // 1 gives "1.0000001". The text does not reveal the type, as 2.0f gives "2". The text with a NUL
  // passes its length, 3, because a plain literal would stop after "a".
  static const std::vector<StoredCase> cases = {
      {"zero int", "Level", int32_t{0}, "0"},
      {"negative int", "Delta", int32_t{-7}, "-7"},
      {"largest int", "IntMax", I::max(), "2147483647"},
      {"smallest int", "IntMin", I::min(), "-2147483648"},
      {"a tenth", "Coins", 0.1f, "0.1"},
      {"whole float", "Two", 2.0f, "2"},
      {"negative zero", "NegZero", -0.0f, "-0"},
      {"smallest subnormal", "Tiny", F::denorm_min(), "1e-45"},
      {"largest float", "Huge", F::max(), "3.4028235e+38"},
      {"one ulp above one", "Ulp", std::nextafter(1.0f, 2.0f), "1.0000001"},
      {"infinity", "Inf", F::infinity(), "inf"},
      {"negative infinity", "NegInf", -F::infinity(), "-inf"},
      {"nan", "Nan", F::quiet_NaN(), "nan"},
      {"nan with payload", "NanPayload", std::bit_cast<float>(0x7fc12345u), "nan"},
      {"empty text", "Empty", std::string(), ""},
      {"digits as text", "Digits", std::string("123"), "123"},
      {"float-looking text", "FloatText", std::string("2.0"), "2.0"},
      {"utf-8 text and key", "Schlüssel ★", std::string("Größe ★"), "Größe ★"},
      {"text with a NUL", "Nul", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"sql-looking key and text", "'); DROP TABLE kv; --", std::string("x' OR 1=1"), "x' OR 1=1"},
      {"long text", "Long", std::string(100000, 'x'), std::string(100000, 'x')},
      {"empty key", "", int32_t{5}, "5"},
  };
  return cases;
}

void PutAllCases(PrefStore& store) {
  for (const StoredCase& c : StoredCases()) Put(store, c.key, c.value);
}

void ExpectAllCases(const PrefStore& store) {
  for (const StoredCase& c : StoredCases()) {
    SCOPED_TRACE(c.name);
    ExpectTypedReads(store, c.key, c.value);
    EXPECT_EQ(store.Describe(c.key), c.described);
  }
}

enum class Backend { kMemory, kSqlite };
// GoogleTest finds this by argument-dependent lookup and prints a failing parameter by name
// instead of as raw bytes.
void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::kMemory ? "memory" : "sqlite"); }

class PrefStoreTest : public testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    log_.SetEcho(false);
    if (GetParam() == Backend::kMemory) {
      store_ = std::make_unique<MemoryPrefStore>();
    } else {
      store_ = OpenSqlitePrefStore(folder_.path() / "prefs.db", &log_);
      // Opening falls back to a memory store when the path is unusable, and that store could pass
      // these tests too. The file on disk proves that SQLite is really being tested.
      ASSERT_TRUE(fs::exists(folder_.path() / "prefs.db"));
    }
    ASSERT_NE(store_, nullptr);
  }
  // Ordinary use logs nothing.
  void TearDown() override {
    // Closes the store before reading the log, so a complaint made while closing counts as well.
    store_.reset();
    EXPECT_EQ(log_.TakeRecent(), std::vector<std::string>());
  }

  test::TempDir folder_;
  Log log_;
  std::unique_ptr<PrefStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Backends, PrefStoreTest, testing::Values(Backend::kMemory, Backend::kSqlite),
                         [](const auto& info) {
                           return std::string(info.param == Backend::kMemory ? "Memory" : "Sqlite");
                         });

TEST_P(PrefStoreTest, EachTypeReadsBackExactlyAndOtherTypesGiveTheFallback) {
  PutAllCases(*store_);
  ExpectAllCases(*store_);
}

TEST_P(PrefStoreTest, MissingKeysGiveTheFallbackOrZero) {
  store_->SetFloat("Coins", 500.0f);
  // Near misses of "Coins": different case, a prefix, a trailing space and the empty key. None may
  // match.
  for (const std::string key : {"Absent", "coins", "Coin", "Coins ", ""}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store_->HasKey(key));
    // Passing the fallback text as the expected value makes all three getters expect their
    // fallback, which is what a missing key must give.
    ExpectTypedReads(*store_, key, Value(std::string(kStringFallback)));
    EXPECT_EQ(store_->GetInt(key), 0);
    // The bit pattern 0 demands positive zero; comparing with 0.0f would also accept -0.0f.
    EXPECT_EQ(std::bit_cast<uint32_t>(store_->GetFloat(key)), 0u);
    EXPECT_EQ(store_->GetString(key), "");
    EXPECT_EQ(store_->Describe(key), "<missing>");
  }
}

TEST_P(PrefStoreTest, DeleteKeyRemovesOnlyThatKey) {
  PutAllCases(*store_);
  for (const StoredCase& c : StoredCases()) {
    SCOPED_TRACE(c.name);
    // The keys go one by one from a full store, so this also shows that no earlier deletion took
    // this key along.
    EXPECT_TRUE(store_->HasKey(c.key));
    store_->DeleteKey(c.key);
    EXPECT_FALSE(store_->HasKey(c.key));
    EXPECT_EQ(store_->Describe(c.key), "<missing>");
    ExpectTypedReads(*store_, c.key, Value(std::string(kStringFallback)));
    store_->DeleteKey(c.key);  // deleting a missing key is harmless
  }
  store_->SetInt("Kept", 1);
  store_->DeleteKey("Other");
  EXPECT_EQ(store_->GetInt("Kept"), 1);
}

TEST_P(PrefStoreTest, OverwritingReplacesValueAndType) {
  store_->SetInt("Key", 1);
  store_->SetInt("Key", 2);
  // Each check also calls the getters of the other types, so a value left over from the previous
  // type would show up in place of a fallback.
  ExpectTypedReads(*store_, "Key", Value(int32_t{2}));
  store_->SetString("Key", "text");
  ExpectTypedReads(*store_, "Key", Value(std::string("text")));
  store_->SetFloat("Key", 2.5f);
  ExpectTypedReads(*store_, "Key", Value(2.5f));
  store_->SetInt("Key", 3);
  ExpectTypedReads(*store_, "Key", Value(int32_t{3}));
}

class SqlitePrefStoreTest : public testing::Test {
 protected:
  void SetUp() override { log_.SetEcho(false); }
  // Each call makes a new store on whatever file_ holds at that moment, so a test may redirect
  // file_ first. No TearDown checks the log here; tests that expect silence or certain lines read
  // it themselves.
  std::unique_ptr<PrefStore> Open() { return OpenSqlitePrefStore(file_, &log_); }
  // Files in the folder whose names start with "prefs.db.damaged-".
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      if (entry.path().filename().string().starts_with("prefs.db.damaged-")) found.push_back(entry.path());
    }
    return found;
  }

  test::TempDir folder_;
  // Built from folder_, which therefore has to be declared first.
  fs::path file_ = folder_.path() / "prefs.db";
  Log log_;
};

TEST_F(SqlitePrefStoreTest, ValuesSurviveReopeningWithOrWithoutFlush) {
  for (bool flush : {false, true}) {
    SCOPED_TRACE(flush ? "flushed" : "not flushed");
    {
      // The inner scope closes this store before the file is opened again, so the later reads
      // cannot come from its memory.
      auto store = Open();
      PutAllCases(*store);
      if (flush) store->Flush();
    }
    auto store = Open();
    ExpectAllCases(*store);
    // Makes the second round insert "Coins" anew while the other keys are overwritten.
    store->DeleteKey("Coins");
  }
  // WAL mode is recorded in the database file, so a separate connection can see it after the
  // stores have closed.
  EXPECT_EQ(QueryOne(file_, "PRAGMA journal_mode"), "wal");
  EXPECT_EQ(log_.TakeRecent(), std::vector<std::string>());
}

TEST_F(SqlitePrefStoreTest, FlushMovesWritesIntoTheMainFile) {
  auto store = Open();
  store->SetFloat("Coins", 500.0f);
  fs::path wal = file_.string() + "-wal";
  ASSERT_TRUE(fs::exists(wal));
  // The sizes must be read while the store is open, because SQLite normally deletes the WAL when
  // the last connection closes.
  EXPECT_GT(fs::file_size(wal), 0u) << "a write goes to the WAL first";
  store->Flush();
  // A size of zero needs a truncating checkpoint; the other modes copy the pages but leave the
  // file's length alone.
  EXPECT_EQ(fs::file_size(wal), 0u) << "a checkpoint empties the WAL";
  EXPECT_EQ(store->GetFloat("Coins"), 500.0f);
}

TEST_F(SqlitePrefStoreTest, CreatesMissingParentFolders) {
  file_ = folder_.path() / "save" / "profile" / "prefs.db";
  // The temporary store is destroyed at the end of this statement, so the file is closed before it
  // is examined.
  Open()->SetInt("Level", 3);
  EXPECT_TRUE(fs::is_regular_file(file_));
  EXPECT_EQ(Open()->GetInt("Level"), 3);
  EXPECT_EQ(log_.TakeRecent(), std::vector<std::string>());
}

TEST_F(SqlitePrefStoreTest, UnusablePathFallsBackToMemoryAndLeavesFilesAlone) {
  // A regular file in the place of a parent folder stops folder creation for every user, root
  // included, which permission bits would not.
  fs::path blocker = folder_.path() / "blocker";
  WriteAll(blocker, "a regular file where a folder should be");
  file_ = blocker / "prefs.db";
  auto store = Open();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->SetInt("Level", 2)) << "nothing can be kept";
  EXPECT_EQ(store->GetInt("Level"), 2);
  EXPECT_TRUE(store->HoldsUnsavedChanges());
  std::vector<std::string> lines = log_.TakeRecent();
  // One line in total: the refused SetInt above adds none to the one written at opening.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("memory"), std::string::npos) << lines[0];
  EXPECT_EQ(ReadAll(blocker), "a regular file where a folder should be");
}

// Another process's hold on the file, or a disk with no room left, while it lasts.
struct Trouble {
  const char* name;
  std::function<void(const fs::path& file)> begin;
  std::function<void()> end;
};

// A second connection in the middle of a write transaction: every other writer is locked out.
class HeldLock {
 public:
  void Take(const fs::path& file) {
    ASSERT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    // Needs an existing kv table with two columns. The row stays inside the open transaction and
    // disappears with the ROLLBACK in Release, so the file's contents do not change.
    ASSERT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE; INSERT INTO kv VALUES('held', 1)", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
  }
  void Release() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

// No file of this process may grow: the same refusal a full disk gives (root included).
class FullDisk {
 public:
  void Fill() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Going over the limit raises SIGXFSZ, which by default kills the process. When it is ignored,
    // the write fails with an error the store can handle.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    // Only the soft limit drops; the hard limit stays as it was, so Empty can raise the soft one
    // again without privileges. At zero, even rewriting existing bytes of a regular file is
    // refused. The limit covers the whole process, so Empty must follow every Fill.
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  void Empty() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

TEST_F(SqlitePrefStoreTest, ARefusedWriteIsNeverReportedKeptAndReachesTheFileOnceItIsFree) {
  HeldLock lock;
  FullDisk disk;
  const std::vector<Trouble> troubles = {
      {"locked by another process", [&](const fs::path& f) { lock.Take(f); }, [&] { lock.Release(); }},
      {"disk full", [&](const fs::path&) { disk.Fill(); }, [&] { disk.Empty(); }},
  };
  for (const Trouble& trouble : troubles) {
    SCOPED_TRACE(trouble.name);
    // Each trouble starts from a new file; removing one that does not exist is no error.
    fs::remove(file_);
    auto store = Open();
    ASSERT_TRUE(store->SetFloat("Coins", 500));
    ASSERT_TRUE(store->Flush());
    trouble.begin(file_);
    // The result tells whether the value is kept on disk, not whether it is readable: the call
    // returns false, yet GetFloat gives 490 straight away.
    EXPECT_FALSE(store->SetFloat("Coins", 490));
    EXPECT_FALSE(store->SetInt("Level", 2)) << "held while the file is left alone";
    EXPECT_EQ(store->GetFloat("Coins"), 490);
    EXPECT_TRUE(store->HoldsUnsavedChanges());
    trouble.end();
    EXPECT_EQ(Open()->GetFloat("Coins"), 500) << "the refused value never reached the file";

    // Waits out the retry pause with 50 ms to spare, so the next change falls clearly after it.
    std::this_thread::sleep_for(DurablePrefStore::kRetryPause + std::chrono::milliseconds(50));
    EXPECT_TRUE(store->SetString("Name", "Ana")) << "the next change after the pause writes everything";
    EXPECT_FALSE(store->HoldsUnsavedChanges());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetFloat("Coins"), 490);
    EXPECT_EQ(reopened->GetInt("Level"), 2);
    EXPECT_EQ(reopened->GetString("Name"), "Ana");
    const auto lines = log_.TakeRecent();
    // Only the first two lines and the last are pinned, as the number in between may vary. The
    // three held changes are Coins, Level and Name: the last one triggers the write and is counted
    // with it.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find(": write of \"Coins\" failed ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("changes are held in memory"), std::string::npos) << lines[1];
    EXPECT_NE(lines.back().find("saving again (3 held changes written)"), std::string::npos) << lines.back();
  }
}

// A file that refuses one key (a trigger in it fails that insert) turns a batch of held changes
// into one that fails halfway: the change before the refused one goes with it, so the file never
// holds part of a batch.
TEST_F(SqlitePrefStoreTest, ABatchThatFailsHalfwayLeavesNoneOfItsChangesInTheFile) {
  auto store = Open();
  ASSERT_TRUE(store->SetFloat("Coins", 500));
  // RAISE(ABORT) undoes only the failing statement and leaves its transaction open, so Coins
  // returns to 500 only if the store itself rolls back. The condition matches "Level" alone, which
  // lets the row inserted by HeldLock through.
  ExecOn(file_, "CREATE TRIGGER refuse_level BEFORE INSERT ON kv WHEN NEW.k = 'Level' "
                "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
  HeldLock lock;
  // The lock serves to get Coins held in memory first; without it, 490 would be written at once
  // and no batch would form.
  lock.Take(file_);
  EXPECT_FALSE(store->SetFloat("Coins", 490)) << "held while the file is locked";
  lock.Release();
  std::this_thread::sleep_for(DurablePrefStore::kRetryPause + std::chrono::milliseconds(50));
  EXPECT_FALSE(store->SetInt("Level", 2)) << "the batch of Coins and Level fails at Level";
  EXPECT_TRUE(store->HoldsUnsavedChanges());
  EXPECT_EQ(QueryOne(file_, "SELECT count(*) FROM kv WHERE k = 'Coins' AND v = 500"), "1")
      << "the batch's first change was rolled back with the refused one";
  EXPECT_EQ(QueryOne(file_, "SELECT count(*) FROM kv WHERE k = 'Level'"), "0");
  EXPECT_EQ(store->GetFloat("Coins"), 490) << "reads still see the held changes";
}

std::string RandomBytes(size_t count, uint32_t seed) {
  // A fixed seed gives the same bytes on every run, so a damage case that fails can be repeated.
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A real store with enough rows to span many pages.
void WriteLargeDatabase(const fs::path& file) {
  // The store closes on return, which moves the WAL into the main file; the helpers below cut or
  // overwrite that file alone. The 2000 values of 100 characters need at least 200,000 bytes,
  // about 49 pages of 4096.
  auto store = OpenSqlitePrefStore(file, nullptr);
  for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

void WriteTruncatedDatabase(const fs::path& file) {
  WriteLargeDatabase(file);
  fs::resize_file(file, fs::file_size(file) / 2);
}

// Garbage over the third page: the header and schema are fine, one page of the table is not.
void WriteDatabaseWithGarbagePage(const fs::path& file) {
  WriteLargeDatabase(file);
  std::string bytes = ReadAll(file);
  // Page three starts at byte 2 * 4096 = 8192, given SQLite's default page size. Replacing 4096
  // bytes with as many keeps the file's length, so only the page's content is wrong.
  bytes.replace(2 * 4096, 4096, RandomBytes(4096, 13));
  WriteAll(file, bytes);
}

struct DamageCase {
  std::string name;
  std::function<void(const fs::path&)> make;
};

TEST_F(SqlitePrefStoreTest, DamagedFileIsMovedAsideIntactAndAnEmptyStoreOpens) {
  // The cases run from files that are no database at all, one of them just 18 bytes long, to one
  // that is valid SQLite but whose kv table has other columns. All must be treated alike: moved
  // aside, then replaced by an empty store.
  const std::vector<DamageCase> cases = {
      {"random bytes", [](const fs::path& f) { WriteAll(f, RandomBytes(8192, 7)); }},
      {"short text file", [](const fs::path& f) { WriteAll(f, "Coins=500\nLevel=3\n"); }},
      {"long text file", [](const fs::path& f) { WriteAll(f, std::string(50, '\n') + std::string(4000, 't')); }},
      {"database header over garbage",
       [](const fs::path& f) {
         WriteLargeDatabase(f);
         // Keeps the 100-byte SQLite header and fills up to 8192 bytes, two pages, with noise, so
         // a look at the header alone finds nothing wrong.
         WriteAll(f, ReadAll(f).substr(0, 100) + RandomBytes(8092, 11));
       }},
      {"truncated database", WriteTruncatedDatabase},
      {"database with a garbage page", WriteDatabaseWithGarbagePage},
      {"another program's kv table",
       [](const fs::path& f) { ExecOn(f, "CREATE TABLE kv(name TEXT, amount REAL); INSERT INTO kv VALUES('a', 1);"); }},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what earlier cases moved aside, so the count of one below belongs to this case.
    for (const fs::path& old : AsideFiles()) fs::remove(old);
    c.make(file_);
    const std::string original = ReadAll(file_);
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // The cases made from the large database did contain key0, so its absence shows that the new
    // store starts empty.
    EXPECT_FALSE(store->HasKey("key0"));
    store->SetInt("Level", 4);
    store.reset();

    std::vector<fs::path> aside = AsideFiles();
    // The -wal and -shm companions may be moved along with the database and share its prefix; only
    // the main file is counted and compared.
    std::erase_if(aside, [](const fs::path& p) { return p.string().ends_with("-wal") || p.string().ends_with("-shm"); });
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files' bytes.
    EXPECT_TRUE(ReadAll(aside[0]) == original) << "the damaged file must be kept byte for byte";
    std::vector<std::string> lines = log_.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file_.string() + " is damaged ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

    EXPECT_EQ(Open()->GetInt("Level"), 4) << "the new store is a healthy file";
    EXPECT_EQ(log_.TakeRecent(), std::vector<std::string>());
    EXPECT_EQ(QueryOne(file_, "PRAGMA quick_check"), "ok");
    // The next case needs an empty place: its CREATE TABLE kv, for one, would fail in a file that
    // already has that table.
    fs::remove(file_);
  }
}

// The round is part of the key, as in "r3.17", so rounds sharing one file never overwrite each
// other's entries.
std::string KillKey(int round, int32_t index) {
  return "r" + std::to_string(round) + "." + std::to_string(index);
}

// Runs a child that writes KillKey(round, i) = i for i = 0, 1, ... and reports each finished write
// on a pipe, kills it after `delay`, and returns the indices it reported.
std::vector<int32_t> WriteUntilKilled(const fs::path& file, int round, std::chrono::microseconds delay) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // Opened after the fork because a SQLite connection must not be carried across one.
    auto store = OpenSqlitePrefStore(file, nullptr);
    for (int32_t i = 0; i < 10000000; ++i) {
      store->SetInt(KillKey(round, i), i);
      // Reported only after SetInt has returned, so an index on the pipe stands for a finished
      // write. A kill between the two leaves a stored value nobody reported, which is allowed.
      // Four bytes go into a pipe in one piece, so no index arrives half written. The parent reads
      // nothing until the kill; a full pipe merely makes the child wait here.
      if (write(fds[1], &i, sizeof i) != sizeof i) break;
    }
    // Ends the child without running the test program's exit handlers or flushing output buffers
    // copied from the parent.
    _exit(0);
  }
  // The parent must give up its write end, or the read loop below would never see end of file and
  // would hang.
  close(fds[1]);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  // Once the child is reaped its write end is closed, so the reads get what is left in the pipe
  // and then stop.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill";
  std::vector<int32_t> reported;
  int32_t index;
  while (read(fds[0], &index, sizeof index) == sizeof index) reported.push_back(index);
  close(fds[0]);
  return reported;
}

// All rounds use one file, so each child opens what the previous kill left behind. SIGKILL ends
// the process but not the system: data already handed to the kernel survives, so this covers a
// dying process and not a power cut.
TEST_F(SqlitePrefStoreTest, EveryCompletedWriteSurvivesAKill) {
  // The seed differs from run to run and is attached to failures, so the same delays can be drawn
  // again.
  const uint32_t seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // From 1 to 40 ms, so kills can land at different stages of the child's work.
  std::uniform_int_distribution<int> delayMicros(1000, 40000);
  size_t total = 0;
  for (int round = 0; round < 30; ++round) {
    std::vector<int32_t> reported = WriteUntilKilled(file_, round, std::chrono::microseconds(delayMicros(random)));
    total += reported.size();
    // Closed at the end of each round, so the parent has no store open when the next child is
    // forked.
    auto store = Open();
    for (int32_t index : reported) {
      // The fallback is -1 because indices start at 0: with the default of 0, a lost first write
      // would pass as present.
      ASSERT_EQ(store->GetInt(KillKey(round, index), -1), index) << "round " << round << " index " << index;
    }
  }
  // Without this the test would pass emptily if every child died before its first report or no
  // pipe could be made.
  EXPECT_GT(total, 0u) << "no child got as far as a write";
  EXPECT_EQ(log_.TakeRecent(), std::vector<std::string>());
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(QueryOne(file_, "PRAGMA quick_check"), "ok");
}

}  // namespace
}  // namespace sv
