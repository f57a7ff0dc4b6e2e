#pragma once
// A running server (in this process, on a free loopback port) over a fresh SQLite board seeded
// straight through the store — so that names the API would refuse, markup among them, are on it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/game_server.h"
#include "server/leaderboard_store.h"

namespace sv::server::testing {

inline constexpr const char* kPageBoard = "0123456789abcdef01234567";
// Stored names a page must show as text; either would change the title if it ran.
inline const std::string kHostileImage = "<img src=x onerror=\"document.title='pwned'\">";
inline const std::string kHostileCell = "</td><script>document.title='pwned'</script>";

// `count` entries, best first: a few names from the game's players, the two hostile ones at
// positions 4 and 7, and numbered players after them; scores fall with the position.
std::vector<BoardEntry> SeedEntries(int count);

class SeededBoard {
 public:
  explicit SeededBoard(int entries, int maxTop = 100);
  ~SeededBoard();
  int port() const { return port_; }
  LeaderboardStore& store() { return *store_; }
  std::string Url(const std::string& path) const;
  static std::string PagePath() { return std::string("/boards/") + kPageBoard; }

 private:
  std::filesystem::path dir_;
  ServerConfig config_;
  std::unique_ptr<LeaderboardStore> store_;
  std::unique_ptr<GameServer> server_;
  int port_ = -1;
};

}  // namespace sv::server::testing
