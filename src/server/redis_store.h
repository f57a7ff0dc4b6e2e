#pragma once
// The leaderboard on Redis, for several server processes sharing one board. Per board a sorted
// set ranks the names (member = name, score = minus the points, so that the ascending order is
// best first and equal points fall in name order) and a hash holds each name's entry. Each submit,
// lookup and top read is one server-side script, so concurrent servers never see half an update.
// A lost connection is retried on the next call; until Redis answers, calls throw StoreUnavailable.
// A board's keys share the hash tag {BOARD}, so that on a cluster they live on one slot. The write
// limit is kept in Redis too (one bucket per board and client address, taken in the submit's own
// script), so servers sharing a Redis share it. Beside the ranking and the entries each board keeps
// the names' owners, its players by id and by token selector, the banned ids, each player's names,
// a second ranking of the hidden (banned players') entries and the audit list.
#include <memory>
#include <string>

#include "server/leaderboard_store.h"

namespace sv::server {

struct RedisTarget {
  std::string host;
  int port = 6379;
  std::string user;      // empty: the default user
  std::string password;  // empty: no AUTH; never logged
  int database = 0;      // SELECTed on each connection
};

// Connects lazily: creating the store never fails, the first call that cannot reach Redis throws.
std::unique_ptr<LeaderboardStore> OpenRedisStore(const RedisTarget& target);
inline std::unique_ptr<LeaderboardStore> OpenRedisStore(const std::string& host, int port) {
  return OpenRedisStore(RedisTarget{host, port});
}

}  // namespace sv::server
