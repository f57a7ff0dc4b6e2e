#pragma once
// The leaderboard on SQLite: one file in WAL mode (synchronous=NORMAL: a committed submit survives
// a killed process). Writes go through one connection under a lock, reads through a pool of
// connections, one per concurrent caller; a thread of its own checkpoints the log, so a submit never
// waits for the disk. Positions come from a RankIndex loaded at open and kept
// up to date by the writes, so only one server may use a file at a time (a lock file next to it
// says so; several servers share a Redis instead). A file that is not a usable database is moved aside as
// "<file>.damaged-<time>" and logged, and an empty board takes its place.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/leaderboard_store.h"

namespace sv::server {

using StoreLog = std::function<void(const std::string&)>;

// Opens (or creates) the database at `file`; throws StoreUnavailable when it cannot be used.
std::unique_ptr<LeaderboardStore> OpenSqliteStore(const std::filesystem::path& file, StoreLog log);

}  // namespace sv::server
