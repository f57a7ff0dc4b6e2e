/*
 * Builds the audit's fixed phrases and joins a record's fields with single spaces.
 */
#include "server/audit_log.h"

#include "server/entry_json.h"

namespace sv::server {

std::string RemovalChange(const BoardEntry& removed) {
  return "removed: score " + std::to_string(removed.score) + ", owner " +
         (removed.owner.empty() ? std::string("none") : removed.owner);
}

std::string BanChange(bool banned, bool changed, int64_t entries) {
  // With changed false the count is left out: banned true gives "already banned".
  if (!changed) return banned ? "already banned" : "was not banned";
  return std::string(banned ? "banned, entries hidden: " : "unbanned, entries shown: ") + std::to_string(entries);
}

std::string AuditLine(const AuditRecord& r) {
  return DateText(r.unixTime) + " " + r.address + " " + r.action + " " + r.target + " " + r.change;
}

}  // namespace sv::server
