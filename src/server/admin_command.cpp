/*
 * Carries out one moderation action on the store and turns the outcome into text and an exit code.
 * The board code is checked before anything else, then the action picks a reader or Moderate,
 * which checks the target's shape before it touches the store. A store failure in any of them ends
 * in the one catch below.
 */
#include "server/admin_command.h"

#include "server/admin_api.h"
#include "server/audit_log.h"
#include "server/input_rules.h"
#include "server/player_token.h"

namespace sv::server {
namespace {

void List(const AdminCommand& c, LeaderboardStore& store, std::ostream& out) {
  int64_t position = 0;
  for (const ListedEntry& row : store.Listing(c.board, c.count)) {
    // A hidden row prints "-" and leaves the position alone, so a hidden second of three rows
    // gives 1, -, 2.
    out << (row.hidden ? std::string("-") : std::to_string(++position)) << '\t' << row.entry.name << '\t'
        << row.entry.score << '\t' << (row.entry.owner.empty() ? "(no owner)" : row.entry.owner)
        << (row.hidden ? "\thidden (owner banned)" : "") << '\n';
  }
}

int Moderate(const AdminCommand& c, LeaderboardStore& store, int64_t now, std::ostream& out, std::ostream& err) {
  const AuditRecord audit{now, "local", c.action, c.target, ""};
  if (c.action == "delete") {
    // The comma operator writes the message and then makes 2 the returned value.
    if (!IsStoredName(c.target)) return err << "admin delete: a name is 1 to 255 bytes of UTF-8\n", 2;
    const auto removed = store.RemoveEntry(c.board, c.target, audit);
    if (!removed) return err << "admin delete: board " << c.board << " has no entry \"" << c.target << "\"\n", 1;
    out << "deleted \"" << c.target << "\": " << RemovalChange(*removed) << '\n';
    return 0;
  }
  // Reached for ban and unban alone, as RunAdminCommand lets no other action in and delete has
  // returned.
  if (!IsPlayerId(c.target)) return err << "admin " << c.action << ": a player id is 24 lower-case hex characters\n", 2;
  const bool ban = c.action == "ban";
  const auto moved = store.SetBanned(c.board, c.target, ban, audit);
  if (!moved) return err << "admin " << c.action << ": board " << c.board << " has no player " << c.target << "\n", 1;
  out << c.action << " " << c.target << ": " << (ban ? "entries hidden: " : "entries shown: ") << *moved << '\n';
  return 0;
}

}  // namespace

int RunAdminCommand(const AdminCommand& c, LeaderboardStore& store, int64_t nowUnix, std::ostream& out,
                    std::ostream& err) {
  if (!IsPublicCode(c.board)) return err << "admin: a board is 24 lower-case hex characters\n", 2;
  try {
    // List returns nothing, so the comma supplies the exit code 0.
    if (c.action == "list") return List(c, store, out), 0;
    if (c.action == "audit") {
      for (const AuditRecord& row : store.AuditTrail(c.board, c.count)) out << AuditLine(row) << '\n';
      return 0;
    }
    if (c.action == "delete" || c.action == "ban" || c.action == "unban") return Moderate(c, store, nowUnix, out, err);
    err << "admin: unknown action \"" << c.action << "\" (list, audit, delete, ban, unban)\n";
    return 2;
  } catch (const StoreUnavailable& e) {
    err << "admin " << c.action << ": " << e.what() << '\n';
    return 1;
  }
}

}  // namespace sv::server
