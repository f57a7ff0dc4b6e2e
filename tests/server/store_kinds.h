#pragma once
// The two leaderboard stores as a test parameter: each test of a suite using StoreTest runs once
// on SQLite (a fresh file) and once on Redis (a redis-server of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "redis_process.h"
#include "server/leaderboard_store.h"

namespace sv::server::testing {

enum class StoreKind { Sqlite, Redis };

std::string StoreKindName(const ::testing::TestParamInfo<StoreKind>& info);

class StoreTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override;
  void TearDown() override;
  LeaderboardStore& store() { return *store_; }
  // A second, independent store on the same data (another server process would have one). An
  // SQLite file takes one store at a time: close the fixture's first.
  std::unique_ptr<LeaderboardStore> OpenAnother();
  // Closes the fixture's store (so that a server process may open the same data) ...
  void Close() { store_.reset(); }
  // ... and opens it again, as a restarted server would.
  void Reopen() {
    store_.reset();
    store_ = OpenAnother();
  }
  RedisProcess* redis() { return redis_.get(); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<RedisProcess> redis_;
  std::unique_ptr<LeaderboardStore> store_;
};

#define SV_BOTH_STORES(Suite)                                                                          \
  INSTANTIATE_TEST_SUITE_P(Stores, Suite,                                                             \
                           ::testing::Values(::sv::server::testing::StoreKind::Sqlite,                  \
                                             ::sv::server::testing::StoreKind::Redis),                  \
                           ::sv::server::testing::StoreKindName)

}  // namespace sv::server::testing
