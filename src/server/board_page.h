#pragma once
// The public leaderboard page of a board, read through the leaderboard API (so that its checks,
// its errors and the store's own top query apply): the best hundred and the count, and with a
// search the entry of one name.
#include <optional>
#include <string>

#include "server/api_answer.h"
#include "server/leaderboard_api.h"
#include "server/server_config.h"

namespace sv::server {

class BoardPage {
 public:
  BoardPage(const ServerConfig& config, LeaderboardApi& api);

  // The page of the board with public code `board`, searching `name` when it holds more than
  // spaces: 200 with the HTML, or the API's error answer (400, 404, 503).
  ApiAnswer Render(const std::string& board, const std::optional<std::string>& name);
  // The board GET / shows: the first configured one ("" when there is none).
  std::string DefaultBoard() const;

 private:
  const ServerConfig& config_;
  LeaderboardApi& api_;
};

}  // namespace sv::server
