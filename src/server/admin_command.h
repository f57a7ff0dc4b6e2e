#pragma once
// `starvault-server admin ACTION BOARD [TARGET]`: an operator on the machine moderates the store
// directly, as the admin routes do, audited with the address "local":
//   list BOARD            entries in board order with their owners, hidden ones marked
//   audit BOARD           the newest audit rows
//   delete BOARD NAME     remove NAME's entry
//   ban BOARD PLAYER      hide the player's entries and refuse its submits
//   unban BOARD PLAYER
#include <cstdint>
#include <ostream>
#include <string>

#include "server/leaderboard_store.h"

namespace sv::server {

struct AdminCommand {
  std::string action;  // "list", "audit", "delete", "ban" or "unban"
  std::string board;
  std::string target;  // the name or the player's id
  int count = 100;     // rows that list and audit show
};

// Runs `command` on `store` at `nowUnix`; what it did goes to `out`, why it could not to `err`.
// The exit code: 0 done, 1 no such entry or player (or the store failed), 2 a malformed argument.
int RunAdminCommand(const AdminCommand& command, LeaderboardStore& store, int64_t nowUnix, std::ostream& out,
                    std::ostream& err);

}  // namespace sv::server
