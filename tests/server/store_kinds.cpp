/*
 * Gives each parameterised test a store of the chosen kind. SetUp makes the directory, starts
 * Redis if needed and opens the store last, because OpenAnother relies on the directory or the
 * server's port; TearDown goes the other way.
 */
#include "store_kinds.h"

#include <unistd.h>

#include <atomic>

#include "server/redis_store.h"
#include "server/sqlite_store.h"

namespace sv::server::testing {

std::string StoreKindName(const ::testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Sqlite ? "Sqlite" : "Redis";
}

void StoreTest::SetUp() {
  static std::atomic<int> serial{0};
  // The process id keeps test programs running side by side apart, the serial number the tests
  // within one.
  dir_ = std::filesystem::temp_directory_path() /
         ("sv-store-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  if (GetParam() == StoreKind::Redis) {
    if (FindRedisServer().empty()) {
      GTEST_SKIP() << "redis-server is not installed (scripts/setup.sh installs it): Redis store skipped";
    }
    redis_ = std::make_unique<RedisProcess>();
    ASSERT_TRUE(redis_->running()) << "redis-server did not start on port " << redis_->port();
  }
  store_ = OpenAnother();
}

void StoreTest::TearDown() {
  // Also runs after SetUp has skipped or failed, when the pointers may still be null; reset then
  // does nothing.
  store_.reset();
  redis_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::unique_ptr<LeaderboardStore> StoreTest::OpenAnother() {
  if (GetParam() == StoreKind::Redis) return OpenRedisStore("127.0.0.1", redis_->port());
  return OpenSqliteStore(dir_ / "leaderboard.sqlite", nullptr);
}

}  // namespace sv::server::testing
