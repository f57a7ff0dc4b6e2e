#pragma once
// The leaderboard's private code, the secret that lets this game write to its board. It is never
// built in: it comes from the environment variable STARVAULT_LEADERBOARD_PRIVATE_CODE, else from
// the first line of the file "leaderboard-private-code" in the player's data folder, else it stays
// empty (writes are then refused by the server). It is never logged, printed or inspectable.
#include <filesystem>
#include <string>

namespace sv {

// The process-wide record the game start fills and the leaderboard client reads.
struct LeaderboardPrivateCode {
  std::string value;
};

std::string ReadLeaderboardPrivateCode(const std::filesystem::path& userDir);

}  // namespace sv
