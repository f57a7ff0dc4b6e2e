/*
 * Answers board requests by looking up the board, checking the texts and only then asking the
 * store. Store calls mostly run inside Guarded, which turns StoreUnavailable into a 503 and keeps
 * the store watch informed. Reads cost no write token. Writes pay from the local buckets or from
 * the store's shared ones, as SharesWriteLimits says. A submit passes from Submit through Refusal,
 * which fills the entry and token, to SubmitAs, which identifies the player and stores the entry.
 */
#include "server/leaderboard_api.h"

#include <charconv>

#include "server/entry_json.h"
#include "server/input_rules.h"
#include "server/player_token.h"
#include "server/unix_clock.h"

namespace sv::server {
namespace {

using nlohmann::json;

constexpr int kDefaultTop = 18;

// The integer of a JSON field in 0..`most`; `fallback` when the field is absent.
std::optional<int64_t> ScoreField(const json& body, const char* key, std::optional<int64_t> fallback, int64_t most) {
  // An absent field and a bad one look alike when the fallback is nullopt; this is how
  // ReadSubmission makes "score" required, while "seconds" falls back to 0.
  if (!body.contains(key)) return fallback;
  const json& v = body[key];
  if (!v.is_number_integer()) return std::nullopt;
  // The parser keeps non-negative integers as unsigned 64-bit, so the bound is tested before the
  // conversion: 18446744073709551615 would become -1 as an int64_t. A number such as 5.0 is a
  // float and has already been refused.
  if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(most)) return std::nullopt;
  const int64_t value = v.get<int64_t>();
  return IsScore(value) && value <= most ? std::optional<int64_t>(value) : std::nullopt;
}

// Reads the submitted entry; returns the error text, "" when the entry is good.
std::string ReadSubmission(const std::string& text, int64_t maxScore, BoardEntry& entry) {
  // With exceptions turned off, malformed JSON gives a discarded value, so bad input ends in an
  // error text rather than a throw.
  const json body = json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return "body must be a JSON object";
  if (!body.contains("name") || !body["name"].is_string()) return "name required";
  std::string why;
  auto name = CleanName(body["name"].get<std::string>(), why);
  if (!name) return why;
  auto score = ScoreField(body, "score", std::nullopt, maxScore);
  if (!score) return "score must be an integer from 0 to " + std::to_string(maxScore);
  auto seconds = ScoreField(body, "seconds", 0, kMaxScore);
  if (!seconds) return "seconds must be an integer from 0 to 2147483647";
  // Starts as an engaged empty string, so a body without "text" passes and the dereference below
  // holds.
  std::optional<std::string> shortText = std::string();
  if (body.contains("text")) {
    if (!body["text"].is_string()) return "text must be a string";
    shortText = CleanText(body["text"].get<std::string>(), why);
    if (!shortText) return why;
  }
  // The entry is written only after the last check, so a refused body leaves it untouched.
  entry.name = *name;
  entry.score = *score;
  entry.seconds = *seconds;
  entry.text = *shortText;
  return "";
}

}  // namespace

// The config and store are kept by reference and must outlive this object. An empty `now` is
// replaced by the system clock, so now_ can be called without a test.
LeaderboardApi::LeaderboardApi(const ServerConfig& config, LeaderboardStore& store, Now now, LogSink log)
    : config_(config),
      store_(store),
      writes_(config.limits.writesPerSecond, config.limits.writeBurst),
      now_(now ? std::move(now) : Now(UnixSecondsNow)),
      watch_(std::move(log)) {}

// `error` is set exactly when nullptr is returned, so callers test the pointer and pass the error
// on.
const BoardConfig* LookUpBoard(const ServerConfig& config, const std::string& code, ApiAnswer& error) {
  if (!IsPublicCode(code)) {
    error = ApiAnswer::Error(400, "malformed board code");
    return nullptr;
  }
  const BoardConfig* board = config.Board(code);
  if (!board) error = ApiAnswer::Error(404, "unknown board");
  return board;
}

// Refusals returned by `call`, such as a 409, still count as answered, because the store did
// respond. Exceptions other than StoreUnavailable pass through to the caller.
ApiAnswer LeaderboardApi::Guarded(const std::function<ApiAnswer()>& call) {
  try {
    ApiAnswer answer = call();
    watch_.Answered();
    return answer;
  } catch (const StoreUnavailable& e) {
    watch_.Failed(e.what());
    return ApiAnswer::Error(503, "storage unavailable");
  }
}

ApiAnswer LeaderboardApi::Banned() { return ApiAnswer::Error(403, "player banned"); }

// The 429 answers are made here alone, which keeps writesLimited_ equal to their number.
ApiAnswer LeaderboardApi::Limited() {
  ++writesLimited_;
  return ApiAnswer::Error(429, "too many writes, slow down");
}

bool LeaderboardApi::TakeSharedToken(const std::string& board, const std::string& clientAddress) {
  try {
    return store_.TakeWriteToken(board, WriteLimitOf(clientAddress));
  } catch (const StoreUnavailable& e) {
    watch_.Failed(e.what());  // the request is refused anyway
    // True keeps a store failure from appearing as a 429: a submit gives the refusal it already
    // had, and Register goes on to its own checks and store call.
    return true;
  }
}

WriteLimit LeaderboardApi::WriteLimitOf(const std::string& clientAddress) const {
  return {clientAddress, config_.limits.writesPerSecond, config_.limits.writeBurst};
}

ApiAnswer LeaderboardApi::Ready() {
  const std::string probe = config_.boards.empty() ? std::string(24, '0') : config_.boards.front().publicCode;
  try {
    // The count itself is dropped; what matters is whether the call throws.
    store_.Count(probe);
    watch_.Answered();
    return ApiAnswer::Text("ready");
  } catch (const StoreUnavailable& e) {
    watch_.Failed(e.what());
    return ApiAnswer::Error(503, std::string("not ready: ") + e.what());
  }
}

ApiAnswer LeaderboardApi::Top(const std::string& code, const std::optional<std::string>& countText) {
  ApiAnswer error;
  const BoardConfig* board = FindBoard(code, error);
  if (!board) return error;
  int count = kDefaultTop;
  if (countText) {
    auto [end, ec] = std::from_chars(countText->data(), countText->data() + countText->size(), count);
    // The whole text must be consumed: "18x" stops at the x and is refused, as are "" and "+5",
    // which do not convert, and numbers too large for an int.
    if (ec != std::errc() || end != countText->data() + countText->size() || count < 1 ||
        count > config_.limits.maxTop) {
      return ApiAnswer::Error(400, "count must be from 1 to " + std::to_string(config_.limits.maxTop));
    }
  }
  return Guarded([&] {
    json entries = json::array();
    for (const auto& ranked : store_.Top(board->publicCode, count)) entries.push_back(EntryJson(ranked));
    return ApiAnswer::Json(json{{"entries", entries}}.dump());
  });
}

ApiAnswer LeaderboardApi::Entry(const std::string& code, const std::optional<std::string>& nameText) {
  ApiAnswer error;
  const BoardConfig* board = FindBoard(code, error);
  if (!board) return error;
  if (!nameText) return ApiAnswer::Error(400, "name required");
  std::string why;
  // Cleaned by the same rule as a submitted name, so a query with spaces around the name finds the
  // entry stored without them.
  auto name = CleanName(*nameText, why);
  if (!name) return ApiAnswer::Error(400, why);
  return Guarded([&] {
    auto found = store_.Find(board->publicCode, *name);
    // A name without an entry is answered with a null entry, not an error.
    return ApiAnswer::Json(json{{"entry", found ? EntryJson(*found) : json(nullptr)}}.dump());
  });
}

ApiAnswer LeaderboardApi::Count(const std::string& code) {
  ApiAnswer error;
  const BoardConfig* board = FindBoard(code, error);
  if (!board) return error;
  return Guarded([&] { return ApiAnswer::Json(json{{"count", store_.Count(board->publicCode)}}.dump()); });
}

bool LeaderboardApi::MayWrite(const std::string& board, const std::string& clientAddress) {
  return store_.SharesWriteLimits() ? TakeSharedToken(board, clientAddress) : writes_.Allow(clientAddress);
}

ApiAnswer LeaderboardApi::Register(const std::string& code, const std::optional<std::string>& privateCode,
                                   const std::string& clientAddress) {
  ApiAnswer error;
  const BoardConfig* board = FindBoard(code, error);
  if (!board) return error;
  // Comes before the code check, so a wrong private code costs a token too; a malformed or unknown
  // board has already returned without paying.
  if (!MayWrite(board->publicCode, clientAddress)) return Limited();
  if (auto refused = CodeRefusal(*board, privateCode)) return *refused;
  return Guarded([&] {
    // A clash of random ids or selectors is all but impossible; a few tries settle it anyway.
    for (int attempt = 0; attempt < 3; ++attempt) {
      // Made afresh on each try, since repeating the same record would clash again.
      NewPlayer made = MakePlayer(now_());
      if (store_.AddPlayer(board->publicCode, made.record)) {
        ApiAnswer answer = ApiAnswer::Json(json{{"player", made.record.id}, {"token", made.token}}.dump());
        answer.status = 201;
        return answer;
      }
    }
    // Caught by Guarded, so running out of tries is reported like a store failure, with a 503.
    throw StoreUnavailable("no free player id after three tries");
  });
}

ApiAnswer LeaderboardApi::Submit(const std::string& code, const std::optional<std::string>& privateCode,
                                 const std::optional<std::string>& authorization, const std::string& body,
                                 const std::string& clientAddress) {
  ApiAnswer error;
  const BoardConfig* board = FindBoard(code, error);
  if (!board) return error;
  // Limited before the code is checked, so that codes cannot be guessed at speed either. Where the
  // store shares the limit, a good submit takes its token in the same store call, and any other in
  // one of its own.
  const bool shared = store_.SharesWriteLimits();
  if (!shared && !writes_.Allow(clientAddress)) return Limited();
  BoardEntry entry;
  std::string token;
  if (auto refused = Refusal(*board, privateCode, authorization, body, entry, token)) {
    // A refused submit pays here because it never reaches SubmitLimited. With the shared bucket
    // empty, the client gets the 429 instead of the actual reason.
    return shared && !TakeSharedToken(board->publicCode, clientAddress) ? Limited() : *refused;
  }
  entry.updatedUnix = now_();
  return Guarded([&] { return SubmitAs(board->publicCode, entry, token, clientAddress); });
}

ApiAnswer LeaderboardApi::SubmitAs(const std::string& board, BoardEntry& entry, const std::string& token,
                                   const std::string& clientAddress) {
  const bool shared = store_.SharesWriteLimits();
  const std::optional<PlayerRecord> player = store_.PlayerBySelector(board, TokenSelector(token));
  // The selector only finds the record; the token must still match it. Both failures give the same
  // answer, so the reply does not tell which one occurred.
  if (!player || !TokenMatches(*player, token)) {
    // Tokens guessed at speed meet the limit as codes do.
    return shared && !TakeSharedToken(board, clientAddress) ? Limited() : ApiAnswer::Error(401, "unknown player");
  }
  if (player->banned) return shared && !TakeSharedToken(board, clientAddress) ? Limited() : Banned();
  // The owner comes from the player record, never from the request body.
  entry.owner = player->id;
  const std::optional<SubmitOutcome> outcome =
      shared ? store_.SubmitLimited(board, entry, WriteLimitOf(clientAddress)) : store_.Submit(board, entry);
  // No outcome means that the shared bucket was empty. Without sharing, Submit has already charged
  // the local bucket.
  if (!outcome) return Limited();
  // Checked again from the store's verdict, since the record read above may be out of date by the
  // time of the write.
  if (outcome->refusal == SubmitRefusal::PlayerBanned) return Banned();
  if (outcome->refusal == SubmitRefusal::NameOwned) return ApiAnswer::Error(409, "name: owned by another player");
  return ApiAnswer::Json(json{{"entry", EntryJson(outcome->stored)}, {"improved", outcome->improved}}.dump());
}

std::optional<ApiAnswer> LeaderboardApi::CodeRefusal(const BoardConfig& board,
                                                     const std::optional<std::string>& privateCode) {
  // An empty configured code marks a read-only board. Testing it first keeps an empty header value
  // from being compared with it.
  if (board.privateCode.empty()) return ApiAnswer::Error(403, "board is read-only");
  if (!privateCode) return ApiAnswer::Error(401, "private code required");
  if (!SameSecret(*privateCode, board.privateCode)) return ApiAnswer::Error(403, "wrong private code");
  return std::nullopt;
}

std::optional<ApiAnswer> LeaderboardApi::Refusal(const BoardConfig& board, const std::optional<std::string>& privateCode,
                                                 const std::optional<std::string>& authorization,
                                                 const std::string& body, BoardEntry& entry, std::string& token) const {
  if (auto refused = CodeRefusal(board, privateCode)) return refused;
  auto bearer = BearerToken(authorization);
  if (!bearer) return ApiAnswer::Error(401, "player token required");
  // The token is only extracted here; SubmitAs checks it against the player. It may be set even
  // when the body is then refused, so callers use it only after nullopt.
  token = *bearer;
  if (std::string why = ReadSubmission(body, board.maxScore, entry); !why.empty()) return ApiAnswer::Error(400, why);
  return std::nullopt;
}

}  // namespace sv::server
