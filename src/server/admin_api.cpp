/*
 * Runs a moderator's request through checks that go from the token to the board to the shape of
 * the name or player id, so the store is reached only by a request that passed them all. Each
 * action hands the store an audit record along with the change, and what the store returns decides
 * between a JSON answer and a 404. The same name check serves the command line.
 */
#include "server/admin_api.h"

#include "server/entry_json.h"
#include "server/leaderboard_api.h"
#include "server/player_token.h"
#include "server/unix_clock.h"

namespace sv::server {
namespace {

using nlohmann::json;

constexpr size_t kMaxStoredNameBytes = 255;

// A store that is down gives 503.
template <typename Call>
ApiAnswer Guarded(Call call) {
  // Only StoreUnavailable is caught here; another exception passes on to the caller.
  try {
    return call();
  } catch (const StoreUnavailable&) {
    return ApiAnswer::Error(503, "storage unavailable");
  }
}

bool IsUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: for 0xC3, 0xC3 >> 5 is 6, so 2 bytes; a stray 0x80
    // fits no case, gets 0 and is refused.
    const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    // Testing the end first keeps text[i + k] below inside the string.
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

bool IsStoredName(const std::string& name) {
  return !name.empty() && name.size() <= kMaxStoredNameBytes && IsUtf8(name);
}

AdminApi::AdminApi(const ServerConfig& config, LeaderboardStore& store, std::string adminToken, Now now)
    : config_(config), store_(store), adminToken_(std::move(adminToken)), now_(now ? std::move(now) : Now(UnixSecondsNow)) {}

std::optional<ApiAnswer> AdminApi::Refusal(const std::string& board,
                                           const std::optional<std::string>& authorization) const {
  // This comes first, so that an empty token is never compared with a credential.
  if (adminToken_.empty()) return ApiAnswer::Error(404, "not found");
  const std::optional<std::string> credential = BearerCredential(authorization);
  if (!credential) return ApiAnswer::Error(401, "admin token required");
  if (!SameSecret(*credential, adminToken_)) return ApiAnswer::Error(403, "wrong admin token");
  ApiAnswer error;
  // The board is looked up last, so a caller without the token cannot learn from the answer which
  // boards exist.
  if (!LookUpBoard(config_, board, error)) return error;
  return std::nullopt;
}

AuditRecord AdminApi::Audit(const std::string& clientAddress, const char* action, const std::string& target) const {
  // The change stays empty, as it is not known before the store has acted.
  return {now_(), clientAddress, action, target, ""};
}

ApiAnswer AdminApi::RemoveEntry(const std::string& board, const std::string& name,
                                const std::optional<std::string>& authorization, const std::string& clientAddress) {
  if (auto refused = Refusal(board, authorization)) return *refused;
  if (!IsStoredName(name)) return ApiAnswer::Error(400, "malformed name");
  return Guarded([&] {
    const auto removed = store_.RemoveEntry(board, name, Audit(clientAddress, "delete", name));
    if (!removed) return ApiAnswer::Error(404, "no such entry");
    return ApiAnswer::Json(json{{"removed", {{"name", removed->name},
                                             {"score", removed->score},
                                             {"owner", removed->owner.empty() ? json(nullptr) : json(removed->owner)}}}}
                               .dump());
  });
}

ApiAnswer AdminApi::SetBanned(const std::string& board, const std::string& playerId, bool banned,
                              const std::optional<std::string>& authorization, const std::string& clientAddress) {
  if (auto refused = Refusal(board, authorization)) return *refused;
  if (!IsPlayerId(playerId)) return ApiAnswer::Error(400, "malformed player id");
  return Guarded([&] {
    const auto moved = store_.SetBanned(board, playerId, banned, Audit(clientAddress, banned ? "ban" : "unban", playerId));
    // The optional is tested, not the count: 0 entries moved still answers 200.
    if (!moved) return ApiAnswer::Error(404, "unknown player");
    return ApiAnswer::Json(json{{"player", playerId}, {"banned", banned}, {"entries", *moved}}.dump());
  });
}

}  // namespace sv::server
