#pragma once
// Players for tests, registered straight in the store so that no write token is spent.
#include <string>

#include "server/leaderboard_store.h"
#include "server/player_token.h"

namespace sv::server::testing {

struct TestPlayer {
  std::string id;
  std::string token;
  std::string authorization;  // "Bearer TOKEN"
};

inline TestPlayer AddTestPlayer(LeaderboardStore& store, const std::string& board) {
  NewPlayer made = MakePlayer(1'700'000'000);
  if (!store.AddPlayer(board, made.record)) return {};
  return {made.record.id, made.token, "Bearer " + made.token};
}

}  // namespace sv::server::testing
