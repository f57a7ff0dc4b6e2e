#include "platform/leaderboard_client.h"

#include <nlohmann/json.hpp>

#include "platform/build_settings.h"
#include "platform/engine.h"
#include "platform/leaderboard_private_code.h"

namespace sv {

std::string EncodeQueryValue(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : value) {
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
  if (serverUrl.empty()) serverUrl = settings.Get("leaderboard", "url");
  while (!serverUrl.empty() && serverUrl.back() == '/') serverUrl.pop_back();
  if (publicCode.empty()) publicCode = settings.Get("leaderboard", "publicCode");
  privateCode = engine().process().Get<LeaderboardPrivateCode>().value;
}

std::string LeaderboardClient::BoardUrl(const std::string& tail) const {
  return serverUrl + "/" + EncodeQueryValue(publicCode) + "/" + tail;
}

void LeaderboardClient::RequestList() {
  StartSequence(FetchList(++listGeneration_));
}

void LeaderboardClient::LookUp(const std::string& name) {
  StartEntryRequest(engine().web().Get(BoardUrl("entry?name=" + EncodeQueryValue(name))), false, "lookup");
}

void LeaderboardClient::Submit(const std::string& name, int32_t score) {
  const std::string body = nlohmann::json{{"name", name}, {"score", score}}.dump();
  WebHeaders headers;
  if (!privateCode.empty()) headers.emplace_back(kPrivateCodeHeader, privateCode);
  StartEntryRequest(engine().web().Post(BoardUrl("entries"), body, "application/json", headers), true, "submit");
}

void LeaderboardClient::StartEntryRequest(std::shared_ptr<WebRequest> request, bool thenList, const char* what) {
  singleEntryLoaded_ = false;
  StartSequence(FetchEntry(std::move(request), ++entryGeneration_, thenList, what));
}

Task LeaderboardClient::FetchEntry(std::shared_ptr<WebRequest> request, uint64_t generation, bool thenList,
                                   const char* what) {
  const WebResult result = co_await request;
  if (generation != entryGeneration_) co_return;  // a newer lookup or submit took over
  std::optional<LeaderboardEntry> entry;
  if (result.error.empty()) entry = ReadEntryAnswer(result.text);
  if (!entry) {
    engine().log().Warn(std::string("leaderboard ") + what + " failed: " +
                        (result.error.empty() ? "unusable answer" : result.error));
    entry = LeaderboardEntry{};
    entry->error = true;
    if (!result.error.empty()) entry->refusal = ReadRefusal(result.status, result.text);
  }
  singleEntry_ = std::move(*entry);
  singleEntryLoaded_ = true;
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
}

}  // namespace sv
