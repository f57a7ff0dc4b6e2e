#include "server/redis_store.h"

#include <gtest/gtest.h>

#include "redis_process.h"

namespace sv::server::testing {
namespace {

constexpr const char* kBoard = "00112233445566778899aabb";

// A Redis that goes away makes every call fail as unavailable; once it is back, calls work again
// on new connections without restarting the store.
TEST(RedisStore, UnavailableWhileRedisIsDownThenServesAgain) {
  if (FindRedisServer().empty()) GTEST_SKIP() << "redis-server is not installed (scripts/setup.sh installs it)";
  RedisProcess redis;
  ASSERT_TRUE(redis.running());
  auto store = OpenRedisStore("127.0.0.1", redis.port());
  store->Submit(kBoard, {"Ann", 5, 0, "", 1});
  redis.Stop();
  EXPECT_THROW(store->Top(kBoard, 18), StoreUnavailable);
  EXPECT_THROW(store->Submit(kBoard, {"Bob", 7, 0, "", 1}), StoreUnavailable);
  ASSERT_TRUE(redis.Restart());
  // Redis kept nothing on disk, so the board starts empty again.
  store->Submit(kBoard, {"Bob", 7, 0, "", 1});
  EXPECT_EQ(store->Find(kBoard, "Bob")->position, 1);
  EXPECT_EQ(store->Count(kBoard), 1);
}

TEST(RedisStore, NothingListeningIsUnavailable) {
  auto store = OpenRedisStore("127.0.0.1", FreeLoopbackPort());
  EXPECT_THROW(store->Count(kBoard), StoreUnavailable);
}

}  // namespace
}  // namespace sv::server::testing
