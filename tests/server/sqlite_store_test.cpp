#include "server/sqlite_store.h"

#include <gtest/gtest.h>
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

}  // namespace
}  // namespace sv::server
