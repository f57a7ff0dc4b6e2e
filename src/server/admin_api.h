#pragma once
// The moderator's requests over HTTP, with the admin token (Authorization: Bearer ADMIN): removing
// an entry, banning and unbanning a player. The admin token comes from a file or the environment,
// never the configuration file; without one the routes answer 404, as if they did not exist.
// Every action is written to the store's audit (time, client address, action, what changed).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/api_answer.h"
#include "server/leaderboard_store.h"
#include "server/server_config.h"

namespace sv::server {

inline constexpr size_t kMinAdminTokenLength = 32;

class AdminApi {
 public:
  using Now = std::function<int64_t()>;  // unix seconds
  AdminApi(const ServerConfig& config, LeaderboardStore& store, std::string adminToken, Now now = nullptr);

  // `authorization` is the request's header value; `name` the path's, percent-decoded.
  ApiAnswer RemoveEntry(const std::string& board, const std::string& name,
                        const std::optional<std::string>& authorization, const std::string& clientAddress);
  ApiAnswer SetBanned(const std::string& board, const std::string& playerId, bool banned,
                      const std::optional<std::string>& authorization, const std::string& clientAddress);

 private:
  // Why the request is refused before the store is asked, if it is.
  std::optional<ApiAnswer> Refusal(const std::string& board, const std::optional<std::string>& authorization) const;
  AuditRecord Audit(const std::string& clientAddress, const char* action, const std::string& target) const;

  const ServerConfig& config_;
  LeaderboardStore& store_;
  std::string adminToken_;
  Now now_;
};

// Whether `name` may be looked for as an operator names it: the exact stored text, 1 to 255 bytes
// of valid UTF-8 (stored names that the submit rules would refuse can be removed too).
bool IsStoredName(const std::string& name);

}  // namespace sv::server
