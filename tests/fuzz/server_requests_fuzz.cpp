// The server's requests without sockets: the query text as the HTTP layer splits it, then the
// handler of each route (ad settings, country check, top, entry, count, submit) on the shipped
// configuration and an SQLite board. Every answer must be one the API documents.
//
// Input: one byte picks the route, then "\n"-separated parts (the last part keeps its newlines):
//   ads: QUERY | country: ADDRESS | top: BOARD QUERY | entry: BOARD QUERY | count: BOARD |
//   submit: BOARD CODE BODY (CODE "-" means no header; the client address is the same each time;
//   the submit carries the token of a player registered on the configured board)
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "fuzz_check.h"
#include "server/ad_settings.h"
#include "server/input_rules.h"
#include "server/leaderboard_api.h"
#include "server/sqlite_store.h"

using namespace sv;
using namespace sv::server;

namespace {

constexpr const char* kPrivateCode = "fuzz-private-code-0123456789abcdef";

struct World {
  ServerConfig config;
  std::filesystem::path dir;
  std::unique_ptr<LeaderboardStore> store;
  World() {
    std::ifstream in(STARVAULT_SERVER_CONFIG);
    std::stringstream text;
    text << in.rdbuf();
    config = ParseServerConfig(text.str(), STARVAULT_SERVER_CONFIG, std::filesystem::temp_directory_path(),
                               [](const std::string&) { return std::optional<std::string>(kPrivateCode); });
    dir = std::filesystem::temp_directory_path() / ("starvault-fuzz-server-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    store = OpenSqliteStore(dir / "board.db", nullptr);
    LeaderboardApi api(config, *store);
    const ApiAnswer made = api.Register(config.boards.front().publicCode, kPrivateCode, "192.0.2.7");
    FUZZ_CHECK(made.status == 201);
    authorization = "Bearer " + nlohmann::json::parse(made.body)["token"].get<std::string>();
  }
  std::string authorization;
  ~World() {
    store.reset();
    std::filesystem::remove_all(dir);
  }
};

World& TheWorld() {
  static World world;
  return world;
}

std::vector<std::string> Parts(const std::string& text, size_t count) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (parts.size() + 1 < count) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) break;
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(text.substr(std::min(start, text.size())));
  parts.resize(count);
  return parts;
}

// The value of `key` as the routes read it: nullopt when absent, `repeated` when given twice.
std::optional<std::string> QueryValue(const std::string& query, const char* key, bool& repeated) {
  httplib::Params params;
  httplib::detail::parse_query_text(query, params);
  const size_t n = params.count(key);
  repeated = n > 1;
  return n == 1 ? std::optional<std::string>(params.find(key)->second) : std::nullopt;
}

// The board part of a path as the router hands it over; "" stands for the configured board.
std::string Board(const std::string& part, const ServerConfig& config) {
  return part.empty() ? config.boards.front().publicCode : httplib::detail::decode_url(part, false);
}

void CheckAnswer(const ApiAnswer& answer) {
  static const std::set<int> kStatuses = {200, 400, 401, 403, 404, 409, 429, 503};
  FUZZ_CHECK(kStatuses.count(answer.status));
  FUZZ_CHECK(answer.contentType == "application/json" || answer.status == 200);
  if (answer.contentType == "application/json") {
    const auto json = nlohmann::json::parse(answer.body, nullptr, false);
    FUZZ_CHECK(!json.is_discarded() && json.is_object());
    FUZZ_CHECK(answer.status == 200 || (json.size() == 1 && json["error"].is_string()));
  }
  FUZZ_CHECK(fuzz::IsUtf8(answer.body));
}

void CheckEntryJson(const nlohmann::json& e) {
  FUZZ_CHECK(e.is_object());
  std::string why;
  FUZZ_CHECK(CleanName(e["name"].get<std::string>(), why) == e["name"].get<std::string>());
  FUZZ_CHECK(IsScore(e["score"].get<int64_t>()) && IsScore(e["seconds"].get<int64_t>()));
  FUZZ_CHECK(e["position"].get<int64_t>() >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& world = TheWorld();
  const ServerConfig& config = world.config;
  LeaderboardApi api(config, *world.store, [] { return int64_t{1'700'000'000}; });
  const std::string text = fuzz::Text(data + 1, size - 1);
  bool repeated = false;
  switch (data[0] % 6) {
    case 0: {
      const auto bundle = QueryValue(text, "bundle", repeated);
      if (repeated || !bundle || !IsBundleId(*bundle)) return 0;
      FUZZ_CHECK(bundle->size() <= kMaxBundleLength);
      const std::string answer = AdSettingsAnswer(config.adSettings.For(*bundle));
      FUZZ_CHECK(answer.rfind("ad|", 0) == 0 && answer.find('\n') == std::string::npos);
      return 0;
    }
    case 1: {
      const std::string answer = config.country.Answer(text);
      FUZZ_CHECK(answer.size() == 4 && IsCountryCode(answer.substr(0, 2)) && answer[2] == '|');
      FUZZ_CHECK(answer[3] == '0' || answer[3] == '1');
      return 0;
    }
    case 2: {
      const auto parts = Parts(text, 2);
      const auto count = QueryValue(parts[1], "count", repeated);
      if (repeated) return 0;
      const ApiAnswer answer = api.Top(Board(parts[0], config), count);
      CheckAnswer(answer);
      if (answer.status == 200) {
        const auto entries = nlohmann::json::parse(answer.body)["entries"];
        FUZZ_CHECK(entries.size() <= static_cast<size_t>(config.limits.maxTop));
        for (const auto& e : entries) CheckEntryJson(e);
      }
      return 0;
    }
    case 3: {
      const auto parts = Parts(text, 2);
      const auto name = QueryValue(parts[1], "name", repeated);
      if (repeated) return 0;
      const ApiAnswer answer = api.Entry(Board(parts[0], config), name);
      CheckAnswer(answer);
      if (answer.status == 200) {
        const auto entry = nlohmann::json::parse(answer.body)["entry"];
        if (!entry.is_null()) CheckEntryJson(entry);
      }
      return 0;
    }
    case 4:
      CheckAnswer(api.Count(Board(text, config)));
      return 0;
    default: {
      const auto parts = Parts(text, 3);
      const std::optional<std::string> code =
          parts[1] == "-" ? std::nullopt : std::optional<std::string>(parts[1] == "" ? kPrivateCode : parts[1]);
      const ApiAnswer answer = api.Submit(Board(parts[0], config), code, world.authorization, parts[2], "192.0.2.7");
      CheckAnswer(answer);
      if (answer.status == 200) CheckEntryJson(nlohmann::json::parse(answer.body)["entry"]);
      return 0;
    }
  }
}
