#pragma once
// Leaderboard entries as JSON: {"position": 1, "name": "Ann", "score": 120, "seconds": 0,
// "text": "", "date": "2026-12-24 18:30:05"} (the date in UTC).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "server/leaderboard_store.h"

namespace sv::server {

// "YYYY-MM-DD HH:MM:SS" in UTC.
std::string DateText(int64_t unixSeconds);
nlohmann::json EntryJson(const RankedEntry& ranked);

}  // namespace sv::server
