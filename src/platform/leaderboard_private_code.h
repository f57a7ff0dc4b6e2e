#pragma once
// The leaderboard's private code, the secret that lets this game write to its board. It is never
// built in: it is the one the game start was given (main takes it from the environment variable
// STARVAULT_LEADERBOARD_PRIVATE_CODE), else the first line of the file "leaderboard-private-code"
// in the player's data folder, else it stays empty (writes are then refused by the server). It is
// never logged, printed or inspectable.
#include <filesystem>
#include <string>

namespace sv {

// The process-wide record the game start fills and the leaderboard client reads.
struct LeaderboardPrivateCode {
  std::string value;
};

// The first line of `given` when there is one, else of the player's file.
std::string ReadLeaderboardPrivateCode(const std::string& given, const std::filesystem::path& userDir);

}  // namespace sv
