#include "server/sqlite_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <vector>

namespace sv::server {
namespace {

namespace fs = std::filesystem;

class SqliteStoreFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sv-sqlite-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by an earlier run could otherwise add to what
    // Aside finds.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path file() const { return dir_ / "leaderboard.sqlite"; }
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> moved;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename().string().find(".damaged-") != std::string::npos) moved.push_back(e.path());
    }
    return moved;
  }
  fs::path dir_;
};

// Files that are not a usable database are moved aside (not deleted), logged, and replaced.
TEST_F(SqliteStoreFile, DamagedFileIsMovedAsideAndLogged) {
  const std::vector<std::string> contents{
      std::string(4096, 'x'),                        // not a database at all
      std::string("SQLite format 3") + '\0' + std::string(200, '\x7f'),  // a header, then garbage
  };
  for (const auto& content : contents) {
    // Without a fresh directory the file moved aside in the first round would still be there, and
    // Aside would return two in the second.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    { std::ofstream(file(), std::ios::binary) << content; }
    std::vector<std::string> logged;
    auto store = OpenSqliteStore(file(), [&](const std::string& line) { logged.push_back(line); });
    ASSERT_EQ(Aside().size(), 1u);
    std::ifstream kept(Aside()[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), content);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("moved aside"), std::string::npos) << logged[0];
    store->Submit("00112233445566778899aabb", {"Ann", 5, 0, "", 1});
    EXPECT_EQ(store->Count("00112233445566778899aabb"), 1);
  }
}

TEST_F(SqliteStoreFile, SoundFileIsKept) {
  // The temporary store is destroyed at the end of this statement, so the next open finds a file
  // that was closed normally.
  OpenSqliteStore(file(), nullptr)->Submit("00112233445566778899aabb", {"Ann", 5, 0, "", 1});
  std::vector<std::string> logged;
  auto again = OpenSqliteStore(file(), [&](const std::string& line) { logged.push_back(line); });
  EXPECT_TRUE(logged.empty());
  EXPECT_TRUE(Aside().empty());
  EXPECT_EQ(again->Count("00112233445566778899aabb"), 1);
}

// Positions live in the open store's memory, so a second store on the same file (another server
// process) is refused until the first is closed.
TEST_F(SqliteStoreFile, OneStoreAtATimeOnAFile) {
  auto first = OpenSqliteStore(file(), nullptr);
  first->Submit("00112233445566778899aabb", {"Ann", 5, 0, "", 1});
  try {
    OpenSqliteStore(file(), nullptr);
    ADD_FAILURE() << "a second store opened the same file";
  } catch (const StoreUnavailable& e) {
    EXPECT_NE(std::string(e.what()).find("in use by another server"), std::string::npos) << e.what();
  }
  first.reset();
  EXPECT_EQ(OpenSqliteStore(file(), nullptr)->Find("00112233445566778899aabb", "Ann")->position, 1);
}

// A file written before players existed opens with its entries unowned, and the first player's
// post under a name claims it.
TEST_F(SqliteStoreFile, AFileFromBeforePlayersIsKeptAndItsEntriesCanBeClaimed) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE entries(board TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL,"
                         " seconds INTEGER NOT NULL, text TEXT NOT NULL, updated INTEGER NOT NULL,"
                         " PRIMARY KEY(board, name)) WITHOUT ROWID;"
                         "INSERT INTO entries VALUES('00112233445566778899aabb', 'Ann', 50, 3, 'hi', 9),"
                         " ('00112233445566778899aabb', 'Bob', 70, 0, '', 9);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const std::string board = "00112233445566778899aabb";
  auto store = OpenSqliteStore(file(), nullptr);
  EXPECT_EQ(store->Find(board, "Ann"), (RankedEntry{{"Ann", 50, 3, "hi", 9, ""}, 2}));
  const SubmitOutcome claimed = store->Submit(board, {"Ann", 10, 0, "", 20, std::string(24, 'a')});
  EXPECT_FALSE(claimed.improved);
  EXPECT_EQ(claimed.stored.entry.owner, std::string(24, 'a'));
  store.reset();
  EXPECT_EQ(OpenSqliteStore(file(), nullptr)->Submit(board, {"Ann", 90, 0, "", 20, std::string(24, 'b')}).refusal,
            SubmitRefusal::NameOwned);
}

}  // namespace
}  // namespace sv::server
