/*
 * Runs the list, lookup and submit requests as coroutines that pause at each web request and then
 * write the results the screen reads. A submit first makes sure of a stored identity, posts, shows
 * the resulting entry and at last asks for the list again. Lookups and submits share one
 * generation counter and the list has its own, so an answer is shown only if no newer request of
 * its kind has started. The identity lives in the preference store and is read afresh for each
 * post.
 */
#include "platform/leaderboard_client.h"

#include <nlohmann/json.hpp>

#include "platform/build_settings.h"
#include "platform/engine.h"
#include "platform/leaderboard_private_code.h"
#include "platform/pref_store.h"

namespace sv {

std::string EncodeQueryValue(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : value) {
    // Without the cast, a byte above 127 could be negative and index outside kHex. Byte 0xC3 gives
    // 12 and 3, hence "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

LeaderboardClient* LeaderboardClient::FindInScene(Engine& engine) {
  for (GameObject* object : engine.Objects()) {
    if (!object->activeSelf()) continue;
    if (auto* client = object->GetComponent<LeaderboardClient>()) return client;
  }
  return nullptr;
}

void LeaderboardClient::OnCreate() {
  const BuildSettings& settings = SettingsOf(engine());
  // Scene data wins over the build setting. Trailing slashes are then cut from either, because
  // BoardUrl adds its own.
  if (serverUrl.empty()) serverUrl = settings.Get("leaderboard", "url");
  while (!serverUrl.empty() && serverUrl.back() == '/') serverUrl.pop_back();
  if (publicCode.empty()) publicCode = settings.Get("leaderboard", "publicCode");
  // Assigned without a test for empty, so a value already in the field is replaced.
  privateCode = engine().process().Get<LeaderboardPrivateCode>().value;
  if (const auto identity = LoadIdentity(engine().prefs())) playerId_ = identity->playerId;
}

std::string LeaderboardClient::BoardUrl(const std::string& tail) const {
  // The tail goes in as it is, so callers must encode the values they put in it.
  return serverUrl + "/" + EncodeQueryValue(publicCode) + "/" + tail;
}

void LeaderboardClient::RequestList() {
  // The counter moves before the fetch starts, which makes an older fetch fail its comparison.
  // Until the new answer arrives, the old list and its flags stay in place.
  StartSequence(FetchList(++listGeneration_));
}

void LeaderboardClient::LookUp(const std::string& name) {
  StartSequence(FetchLookUp(name, StartEntryRequest()));
}

void LeaderboardClient::Submit(const std::string& name, int32_t score) {
  std::string body = nlohmann::json{{"name", name}, {"score", score}}.dump();
  StartSequence(PostWithIdentity(name, std::move(body), StartEntryRequest()));
}

uint64_t LeaderboardClient::StartEntryRequest() {
  // Only the flag is cleared; singleEntry_ keeps the previous entry until ShowEntry, so the flag
  // must be read first.
  singleEntryLoaded_ = false;
  return ++entryGeneration_;
}

// The name is taken by value because the caller's string may be gone when the coroutine resumes.
Task LeaderboardClient::FetchLookUp(std::string name, uint64_t generation) {
  const WebResult result = co_await engine().web().Get(BoardUrl("entry?name=" + EncodeQueryValue(name)));
  if (generation != entryGeneration_) co_return;  // a newer lookup or submit took over
  LeaderboardEntry entry = EntryFrom(result, "lookup");
  const PrefStore& prefs = engine().prefs();
  // Compares the stored name with the one asked for, since the name in the answer may have been
  // altered or cut for display. A failed lookup has an empty name and is never marked.
  entry.ownName = !entry.playerName.empty() && LoadIdentity(prefs) && prefs.HasKey(kPlayerOwnNameKey) &&
                  prefs.GetString(kPlayerOwnNameKey) == name;
  ShowEntry(std::move(entry), false);
}

// At most two rounds: the second only after the service forgot the player and a new one registered.
Task LeaderboardClient::PostWithIdentity(std::string name, std::string body, uint64_t generation) {
  for (int round = 0; round < 2; ++round) {
    // Reading the store in each round is what makes the second one register, after the first has
    // forgotten the identity.
    if (!serviceHasNoPlayers_ && !LoadIdentity(engine().prefs())) {
      const std::shared_ptr<WebRequest> request = RegistrationRequest();
      co_await request;
      if (!TakeRegistration(request)) {
        // A submit that was overtaken while it waited ends without showing its failure.
        if (generation == entryGeneration_) ShowEntry(FailedEntry(request->result(), "registration"), true);
        co_return;
      }
    }
    // An overtaken submit posts nothing, but an identity it has just registered stays stored for
    // later posts.
    if (generation != entryGeneration_) co_return;
    // Noted before the wait, as another submit may change the stored identity meanwhile.
    const bool withToken = LoadIdentity(engine().prefs()).has_value();
    const WebResult result = co_await PostEntry(body);
    const bool unknownPlayer = result.status == 401 && RefusalReason(result.text) == "unknown player";
    // Registering again helps only if a token was sent. A second such 401 falls through and is
    // shown as a failed submit.
    if (withToken && unknownPlayer && round == 0) {
      engine().log().Warn("leaderboard: the service no longer knows this player; registering again");
      ForgetIdentity(engine().prefs());
      playerId_.clear();
      continue;
    }
    LeaderboardEntry entry = EntryFrom(result, "submit");
    PrefStore& prefs = engine().prefs();
    // Done before the generation test: the service has accepted the post even if a newer request
    // now owns the display.
    if (!entry.error && withToken) prefs.SetString(kPlayerOwnNameKey, name);
    // A refusal of some other name leaves the remembered one alone.
    if (entry.nameTaken && prefs.GetString(kPlayerOwnNameKey) == name) prefs.DeleteKey(kPlayerOwnNameKey);
    if (generation == entryGeneration_) ShowEntry(std::move(entry), true);
    co_return;
  }
}

std::shared_ptr<WebRequest> LeaderboardClient::RegistrationRequest() {
  // Two submits started without an identity wait on the same request, so they do not register two
  // players.
  if (!registration_) {
    WebHeaders headers;
    if (!privateCode.empty()) headers.emplace_back(kPrivateCodeHeader, privateCode);
    registration_ = engine().web().Post(BoardUrl("players"), "{}", "application/json", headers);
  }
  return registration_;
}

bool LeaderboardClient::TakeRegistration(const std::shared_ptr<WebRequest>& request) {
  // A waiter that resumes late must not clear a newer registration started in the meantime.
  if (registration_ == request) registration_.reset();
  const WebResult& result = request->result();
  // Tested ahead of the error text, so that a 404 counts as success without an identity. PostEntry
  // then adds no Authorization header, and later submits skip the registration.
  if (result.status == 404) {
    if (!serviceHasNoPlayers_) engine().log().Info("leaderboard: the service has no players; posting without a token");
    serviceHasNoPlayers_ = true;
    return true;
  }
  if (!result.error.empty()) return false;
  const auto identity = ReadRegistrationAnswer(result.text);
  if (!identity) return false;
  // Submits waiting for the same registration each take its answer; only the first stores it.
  if (playerId_ != identity->playerId) StoreIdentity(engine().prefs(), *identity);
  playerId_ = identity->playerId;
  return true;
}

std::shared_ptr<WebRequest> LeaderboardClient::PostEntry(const std::string& body) {
  WebHeaders headers;
  if (!privateCode.empty()) headers.emplace_back(kPrivateCodeHeader, privateCode);
  if (const auto identity = LoadIdentity(engine().prefs())) headers.push_back(BearerHeader(identity->token));
  return engine().web().Post(BoardUrl("entries"), body, "application/json", headers);
}

LeaderboardEntry LeaderboardClient::EntryFrom(const WebResult& result, const char* what) {
  std::optional<LeaderboardEntry> entry;
  if (result.error.empty()) entry = ReadEntryAnswer(result.text);
  return entry ? std::move(*entry) : FailedEntry(result, what);
}

LeaderboardEntry LeaderboardClient::FailedEntry(const WebResult& result, const char* what) {
  engine().log().Warn(std::string("leaderboard ") + what + " failed: " +
                      (result.error.empty() ? "unusable answer" : result.error));
  LeaderboardEntry failed;
  failed.error = true;
  // An empty error text means that the request worked but its answer was unusable, so there is no
  // refusal to read.
  if (!result.error.empty()) failed.refusal = ReadRefusal(result.status, result.text);
  failed.nameTaken = result.status == 409;
  return failed;
}

void LeaderboardClient::ShowEntry(LeaderboardEntry entry, bool thenList) {
  singleEntry_ = std::move(entry);
  singleEntryLoaded_ = true;
  // Submits ask for the list even after a failure; lookups never do.
  if (thenList) RequestList();
}

Task LeaderboardClient::FetchList(uint64_t generation) {
  const WebResult result =
      co_await engine().web().Get(BoardUrl("top?count=" + std::to_string(kListCount)));
  if (generation != listGeneration_) co_return;
  std::optional<std::vector<LeaderboardEntry>> entries;
  if (result.error.empty()) entries = ReadTopAnswer(result.text);
  if (!entries) {
    engine().log().Warn("leaderboard list failed: " + (result.error.empty() ? std::string("unusable answer") : result.error));
    // The previous list and listLoaded_ are kept, so an older board can stand beside the error
    // flag until a list request succeeds.
    listError_ = true;
    co_return;
  }
  list_ = std::move(*entries);
  listLoaded_ = true;
  listError_ = false;
  entryCount_ = static_cast<int32_t>(list_.size());
}

void LeaderboardClient::Inspect(FieldVisitor& v) {
  v.Field("serverUrl", serverUrl);
  v.Field("publicCode", publicCode);
  v.Field("singleEntryLoaded", singleEntryLoaded_, kReadOnly);
  v.Field("singleEntryName", singleEntry_.playerName, kReadOnly);
  v.Field("singleEntryScore", singleEntry_.score, kReadOnly);
  v.Field("singleEntryPosition", singleEntry_.position, kReadOnly);
  v.Field("singleEntryError", singleEntry_.error, kReadOnly);
  v.Field("listLoaded", listLoaded_, kReadOnly);
  v.Field("listError", listError_, kReadOnly);
  v.Field("entryCount", entryCount_, kReadOnly);
  v.Field("playerId", playerId_, kReadOnly);
}

}  // namespace sv
