#pragma once
// LeaderboardClient: the game's side of the online leaderboard, a component placed in the scene
// that shows the board. It talks to the backend's leaderboard API through the engine's web
// service, so no call ever waits: each operation starts a request, and its answer lands on a
// later frame, where the screen reads the results below.
//
//   GET  BASE/BOARD/top?count=N      the list            GET BASE/BOARD/entry?name=NAME  one name
//   POST BASE/BOARD/players          registers this install's player (private code in X-Private-Code)
//   POST BASE/BOARD/entries          a submit, with the private code and "Authorization: Bearer TOKEN"
//
// The first submit that finds no player in the preference store registers one (LeaderboardIdentity);
// when the service answers a post with 401 "unknown player" the client registers again, once, and
// posts once more. A service without players (404 for the registration) gets posts without the
// token, as older servers take them.
//
// BASE and the public code BOARD come from the scene data or, when it leaves them empty, from the
// build settings ("leaderboard.url", "leaderboard.publicCode"); the private code only ever from
// LeaderboardPrivateCode (never from data). The private code and the player's token are never
// logged, printed or inspectable.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/leaderboard_answer.h"
#include "platform/leaderboard_identity.h"

namespace sv {

class Engine;

class LeaderboardClient : public Component {
  SV_COMPONENT(LeaderboardClient)
 public:
  static constexpr const char* kPrivateCodeHeader = "X-Private-Code";
  static constexpr int32_t kListCount = 100;  // entries asked for by a list request

  std::string serverUrl;    // the leaderboard API's base address ("" in data: the build setting)
  std::string publicCode;   // names the board ("" in data: the build setting)
  std::string privateCode;  // allows writes; a secret, never declared as a field

  // The first active client in the scene (or among persistent objects); nullptr if none.
  static LeaderboardClient* FindInScene(Engine& engine);

  // Asks for the board; `list()` holds it once the answer has arrived.
  void RequestList();
  // Submits (name, score), registering this install's player first when it has none; the answer
  // becomes the single entry (with its position, or the error flag, and `nameTaken` when the name
  // is another player's), then the list is read again.
  void Submit(const std::string& name, int32_t score);
  // Looks up one name; `singleEntryLoaded()` turns true when the answer has arrived. A name found
  // on the board that this player posted under last is marked `ownName`.
  void LookUp(const std::string& name);

  bool singleEntryLoaded() const { return singleEntryLoaded_; }
  // The last looked-up or submitted entry: an empty name when the service knows no such name,
  // the error flag when the request failed or its answer was unusable, and with it the service's
  // reason when it refused the request.
  const LeaderboardEntry& singleEntry() const { return singleEntry_; }
  // The board, highest score first; empty before the first answer.
  const std::vector<LeaderboardEntry>& list() const { return list_; }
  bool listLoaded() const { return listLoaded_; }
  bool listError() const { return listError_; }

  void OnCreate() override;
  void Inspect(FieldVisitor& v) override;

 private:
  Task FetchList(uint64_t generation);
  Task FetchLookUp(std::string name, uint64_t generation);
  Task PostWithIdentity(std::string name, std::string body, uint64_t generation);
  std::string BoardUrl(const std::string& tail) const;
  uint64_t StartEntryRequest();
  // The registration in flight, started when none is.
  std::shared_ptr<WebRequest> RegistrationRequest();
  // Keeps what a registration answered; false when it failed.
  bool TakeRegistration(const std::shared_ptr<WebRequest>& request);
  std::shared_ptr<WebRequest> PostEntry(const std::string& body);
  // The single entry from a lookup or submit answer (`what` names it in the log).
  LeaderboardEntry EntryFrom(const WebResult& result, const char* what);
  // The single entry of a failed request, with the service's reason when it refused it.
  LeaderboardEntry FailedEntry(const WebResult& result, const char* what);
  void ShowEntry(LeaderboardEntry entry, bool thenList);

  bool singleEntryLoaded_ = false;
  LeaderboardEntry singleEntry_;
  std::vector<LeaderboardEntry> list_;
  bool listLoaded_ = false;
  bool listError_ = false;
  // Newer requests of a kind supersede older ones; an older answer arriving late is dropped.
  uint64_t entryGeneration_ = 0;
  uint64_t listGeneration_ = 0;
  int32_t entryCount_ = 0;  // for inspection
  std::shared_ptr<WebRequest> registration_;  // in flight, shared by the submits that wait for it
  bool serviceHasNoPlayers_ = false;  // the service answered the registration with 404
  std::string playerId_;              // for inspection: the stored player id, "" when none
};

// Percent-encodes everything but letters, digits and "-._~", for a URL's query value.
std::string EncodeQueryValue(const std::string& value);

}  // namespace sv
