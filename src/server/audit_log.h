#pragma once
// The audit of moderation: what each step changed, in the same words for every store, and a row
// as one line of text for an operator.
#include <cstdint>
#include <string>

#include "server/leaderboard_store.h"

namespace sv::server {

// "removed: score 120, owner 0123…" ("owner none" for an entry nobody owned).
std::string RemovalChange(const BoardEntry& removed);
// "banned, entries hidden: 2", "unbanned, entries shown: 2", or "already banned" / "was not banned"
// when the player was so before.
std::string BanChange(bool banned, bool changed, int64_t entries);
// "2027-01-04 17:20:09 local ban 0123… banned, entries hidden: 2"
std::string AuditLine(const AuditRecord& record);

}  // namespace sv::server
