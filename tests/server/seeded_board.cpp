/*
 * Builds a board in a directory of its own, fills it through the store and serves it from a
 * GameServer in this process. The server works on the store by reference, so the store is opened
 * first and released last.
 */
#include "seeded_board.h"

#include <unistd.h>

#include <atomic>

#include "server/sqlite_store.h"

namespace sv::server::testing {

std::vector<BoardEntry> SeedEntries(int count) {
  const std::vector<std::string> named = {"Aurora", "Bastian", "Chiara", kHostileImage, "Dmitri",
                                          "Zo\u00eb & \"Friends\"", kHostileCell, "Lucky \U0001F3B0 Lena"};
  std::vector<BoardEntry> entries;
  for (int i = 0; i < count; ++i) {
    const size_t at = static_cast<size_t>(i);
    BoardEntry e;
    e.name = at < named.size() ? named[at] : "Player " + std::to_string(i + 1);
    // Falls by 9,871 a place: 1,250,000 for the first, 1,240,129 for the second, so no two entries
    // tie.
    e.score = 1'250'000 - int64_t{i} * 9'871;
    e.updatedUnix = 1'800'000'000;
    entries.push_back(e);
  }
  return entries;
}

SeededBoard::SeededBoard(int entries, int maxTop) {
  // Tells apart several boards in one process, as the process id does between processes.
  static std::atomic<int> serial{0};
  dir_ = std::filesystem::temp_directory_path() /
         ("sv-page-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  config_.boards = {{kPageBoard, "", ""}};
  config_.limits.maxTop = maxTop;
  store_ = OpenSqliteStore(dir_ / "leaderboard.sqlite", nullptr);
  for (const BoardEntry& e : SeedEntries(entries)) store_->Submit(kPageBoard, e);
  server_ = std::make_unique<GameServer>(config_, *store_, nullptr);
  port_ = server_->Start("127.0.0.1", 0);
}

SeededBoard::~SeededBoard() {
  // Order matters: the server must be gone before the store it uses, and both before their files
  // are removed.
  server_.reset();
  store_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string SeededBoard::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace sv::server::testing
