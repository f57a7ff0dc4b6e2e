#pragma once
// The leaderboard's requests, apart from HTTP: each takes the request's parts as text and gives
// the answer. Boards must be configured; writes (registering a player, submitting) need the
// board's private code and are limited per client address; a submit needs a player's token too.
// See the README for the API.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/api_answer.h"
#include "server/leaderboard_store.h"
#include "server/rate_limiter.h"
#include "server/request_log.h"
#include "server/server_config.h"
#include "server/store_watch.h"

namespace sv::server {

// The configured board of `code`, or nothing with the answer for a malformed or unknown code.
const BoardConfig* LookUpBoard(const ServerConfig& config, const std::string& code, ApiAnswer& error);

class LeaderboardApi {
 public:
  using Now = std::function<int64_t()>;  // unix seconds
  // Store failures go to `log`, once per cause (see StoreWatch).
  LeaderboardApi(const ServerConfig& config, LeaderboardStore& store, Now now = nullptr, LogSink log = nullptr);

  // `count` is the query value ("" when absent: 18).
  ApiAnswer Top(const std::string& board, const std::optional<std::string>& count);
  ApiAnswer Entry(const std::string& board, const std::optional<std::string>& name);
  ApiAnswer Count(const std::string& board);
  // `privateCode` and `authorization` are the request's header values (nullopt when absent);
  // `body` the JSON body.
  ApiAnswer Submit(const std::string& board, const std::optional<std::string>& privateCode,
                   const std::optional<std::string>& authorization, const std::string& body,
                   const std::string& clientAddress);
  // A new player of the board: 201 {"player": ID, "token": TOKEN}.
  ApiAnswer Register(const std::string& board, const std::optional<std::string>& privateCode,
                     const std::string& clientAddress);
  // Whether the store answers: "ready", or 503 with the reason.
  ApiAnswer Ready();

  const StoreWatch& storeWatch() const { return watch_; }
  uint64_t writesLimited() const { return writesLimited_; }

 private:
  const BoardConfig* FindBoard(const std::string& code, ApiAnswer& error) const {
    return LookUpBoard(config_, code, error);
  }
  // Runs a store call; a store that is down gives 503.
  ApiAnswer Guarded(const std::function<ApiAnswer()>& call);
  // Why a submit is refused by its board, code or body, if it is; reads the body into `entry`.
  std::optional<ApiAnswer> Refusal(const BoardConfig& board, const std::optional<std::string>& privateCode,
                                   const std::optional<std::string>& authorization, const std::string& body,
                                   BoardEntry& entry, std::string& token) const;
  // Why a write is refused by its board or private code, if it is.
  static std::optional<ApiAnswer> CodeRefusal(const BoardConfig& board, const std::optional<std::string>& privateCode);
  // The answer to a submit whose inputs are good: the token's player, then the store's verdict.
  ApiAnswer SubmitAs(const std::string& board, BoardEntry& entry, const std::string& token,
                     const std::string& clientAddress);
  // Whether the address may write now: its own bucket, or the store's shared one.
  bool MayWrite(const std::string& board, const std::string& clientAddress);
  // A write token from the store's shared buckets (true too when the store cannot be reached).
  bool TakeSharedToken(const std::string& board, const std::string& clientAddress);
  WriteLimit WriteLimitOf(const std::string& clientAddress) const;
  ApiAnswer Limited();
  static ApiAnswer Banned();

  const ServerConfig& config_;
  LeaderboardStore& store_;
  RateLimiter writes_;
  Now now_;
  StoreWatch watch_;
  std::atomic<uint64_t> writesLimited_{0};
};


}  // namespace sv::server
