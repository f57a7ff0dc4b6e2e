#pragma once
// The leaderboard's requests, apart from HTTP: each takes the request's parts as text and gives
// the answer. Boards must be configured; writes need the board's private code and are limited per
// client address. See the README for the API.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/api_answer.h"
#include "server/leaderboard_store.h"
#include "server/rate_limiter.h"
#include "server/server_config.h"

namespace sv::server {

class LeaderboardApi {
 public:
  using Now = std::function<int64_t()>;  // unix seconds
  LeaderboardApi(const ServerConfig& config, LeaderboardStore& store, Now now = nullptr);

  // `count` is the query value ("" when absent: 18).
  ApiAnswer Top(const std::string& board, const std::optional<std::string>& count);
  ApiAnswer Entry(const std::string& board, const std::optional<std::string>& name);
  ApiAnswer Count(const std::string& board);
  // `privateCode` is the request's header value (nullopt when absent); `body` the JSON body.
  ApiAnswer Submit(const std::string& board, const std::optional<std::string>& privateCode,
                   const std::string& body, const std::string& clientAddress);

 private:
  // The configured board, or the error answer for a malformed or unknown code.
  const BoardConfig* FindBoard(const std::string& code, ApiAnswer& error) const;
  // Runs a store call; a store that is down gives 503.
  ApiAnswer Guarded(const std::function<ApiAnswer()>& call);

  const ServerConfig& config_;
  LeaderboardStore& store_;
  RateLimiter writes_;
  Now now_;
};

// Compares secrets in time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace sv::server
