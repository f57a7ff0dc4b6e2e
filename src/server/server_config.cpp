/*
 * Turns the JSON configuration text into a ServerConfig, checking types and ranges on the way.
 * LoadServerConfig reads the file and hands its text to ParseServerConfig, which runs one reading
 * function per section. They share a Reader that fetches values and throws ConfigError at the
 * first fault, so a caller gets a complete configuration or none. Missing entries mostly leave the
 * defaults of the target structs in place. Private codes are the exception to reading from the
 * JSON: it only names an environment variable or a file, and the code is fetched from there.
 */
#include "server/server_config.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "server/input_rules.h"

namespace sv::server {
namespace {

using nlohmann::json;

// Fetches typed values from JSON objects and reports faults with their place. The path argument is
// the prefix of the key and carries its own trailing dot: "limits." and "threads" give
// "limits.threads". A missing key is no error here; callers that require one test for the empty
// result.
class Reader {
 public:
  explicit Reader(std::string origin) : origin_(std::move(origin)) {}

  // Does not return, so the code after a failed check may rely on the check having held.
  [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
    throw ConfigError(origin_ + ": " + key + ": " + problem);
  }

  // A missing section reads as an empty object, so callers go on without a special case and each
  // lookup in it falls back to its default. That object is static because a reference to it is
  // returned. A key that is present but null is not missing and fails.
  const json& Object(const json& parent, const char* key, const std::string& path) const {
    static const json empty = json::object();
    if (!parent.contains(key)) return empty;
    const json& v = parent[key];
    if (!v.is_object()) Fail(path + key, "must be an object, not " + v.dump());
    return v;
  }

  // Leaves out untouched when the key is missing, so it must hold the default beforehand. Both
  // bounds are inclusive.
  template <typename T>
  void Number(const json& parent, const char* key, const std::string& path, T& out, double low,
              double high) const {
    if (!parent.contains(key)) return;
    const json& v = parent[key];
    // The range is checked as a double before the conversion to T, so -1 for a size_t limit fails
    // here rather than wrapping to a huge value. An integer T drops the fraction: 2.5 threads
    // become 2.
    if (!v.is_number() || v.get<double>() < low || v.get<double>() > high) {
      Fail(path + key, "must be a number from " + json(low).dump() + " to " + json(high).dump() + ", not " + v.dump());
    }
    out = v.get<T>();
  }

  // The fallback is returned only for a missing key and is not passed through valid. Callers
  // without a fallback get an empty string, which they use to tell that the entry is absent.
  std::string Text(const json& parent, const char* key, const std::string& path, bool (*valid)(const std::string&),
                   const char* form, const std::string& fallback = "") const {
    if (!parent.contains(key)) return fallback;
    const json& v = parent[key];
    if (!v.is_string() || !valid(v.get<std::string>())) Fail(path + key, std::string("must be ") + form + ", not " + v.dump());
    return v.get<std::string>();
  }

  // One bad element fails the whole list. Order and duplicates are kept as written.
  std::vector<std::string> TextList(const json& parent, const char* key, const std::string& path,
                                    bool (*valid)(const std::string&), const char* form) const {
    std::vector<std::string> out;
    if (!parent.contains(key)) return out;
    const json& list = parent[key];
    if (!list.is_array()) Fail(path + key, "must be a list, not " + list.dump());
    for (const json& v : list) {
      if (!v.is_string() || !valid(v.get<std::string>())) Fail(path + key, std::string("each must be ") + form + ", not " + v.dump());
      out.push_back(v.get<std::string>());
    }
    return out;
  }

 private:
  std::string origin_;
};

// These wrappers give the checks the one signature that Text and TextList take as a function
// pointer. This one also refuses the empty text.
bool IsField(const std::string& s) { return !s.empty() && IsAnswerField(s); }
bool IsCountry(const std::string& s) { return IsCountryCode(s); }
bool IsBlock(const std::string& s) { return ParseBlock(s).has_value(); }
bool IsPublic(const std::string& s) { return IsPublicCode(s); }
bool IsName(const std::string& s) { return !s.empty() && s.size() <= 255; }

// Starts from fresh AdSettings, so a bundle that sets only "banner" takes its other values from
// the struct's defaults and not from "adSettings.default".
AdSettings ReadAd(const Reader& r, const json& j, const std::string& path) {
  if (!j.is_object()) r.Fail(path, "must be an object");
  AdSettings s;
  r.Number(j, "banner", path + ".", s.banner, 0, 3);
  r.Number(j, "interstitial", path + ".", s.interstitial, 0, 3);
  r.Number(j, "video", path + ".", s.video, 0, 3);
  r.Number(j, "video2", path + ".", s.video2, 0, 3);
  s.disabledNetworks = r.TextList(j, "disabledNetworks", path + ".", IsField, "a network name without \"|\"");
  // The keys are appended in the order of this list, whatever their order in the file, and one
  // that is absent adds nothing.
  for (const char* key : {"keyFromServer", "admobAppId", "admobBanner", "admobInterstitial"}) {
    if (j.contains(key)) s.keys.emplace_back(key, r.Text(j, key, path + ".", IsField, "a text without \"|\""));
  }
  return s;
}

AdSettingsTable ReadAdTable(const Reader& r, const json& root) {
  AdSettingsTable table;
  const json& ads = r.Object(root, "adSettings", "");
  if (ads.contains("default")) table.fallback = ReadAd(r, ads["default"], "adSettings.default");
  const json& bundles = r.Object(ads, "bundles", "adSettings.");
  for (const auto& [bundle, value] : bundles.items()) {
    if (!IsBundleId(bundle)) r.Fail("adSettings.bundles", "\"" + bundle + "\" is not a bundle identifier");
    table.bundles[bundle] = ReadAd(r, value, "adSettings.bundles." + bundle);
  }
  return table;
}

// The ranges are stored in file order. Loopback and unknown addresses get "DE" and "US" when the
// file names no country for them.
CountryTable ReadCountry(const Reader& r, const json& root) {
  CountryTable table;
  const json& c = r.Object(root, "country", "");
  table.loopbackCountry = r.Text(c, "loopback", "country.", IsCountry, "a two-letter country code", "DE");
  table.unknownCountry = r.Text(c, "unknown", "country.", IsCountry, "a two-letter country code", "US");
  for (auto& code : r.TextList(c, "consent", "country.", IsCountry, "a two-letter country code")) {
    table.consentCountries.insert(code);
  }
  if (c.contains("ranges")) {
    if (!c["ranges"].is_array()) r.Fail("country.ranges", "must be a list");
    for (const json& range : c["ranges"]) {
      if (!range.is_object()) r.Fail("country.ranges", "each must be an object, not " + range.dump());
      const std::string block = r.Text(range, "block", "country.ranges.", IsBlock, "an address block like 10.0.0.0/8");
      const std::string country = r.Text(range, "country", "country.ranges.", IsCountry, "a two-letter country code");
      // Text returns an empty string for a missing entry, so this is where both become mandatory.
      if (block.empty() || country.empty()) r.Fail("country.ranges", "each needs \"block\" and \"country\": " + range.dump());
      // ParseBlock surely has a value here: IsBlock has already parsed the same text, and a
      // missing one was refused above.
      table.ranges.push_back({*ParseBlock(block), country});
    }
  }
  return table;
}

// Trims line ends and spaces at the end only, so that a code saved with a final newline still
// matches. A file that cannot be opened yields an empty string.
std::string ReadFileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// Fills in the board's private code and where it came from. The environment wins over the file,
// and a variable that is set but empty counts as unset, so the file is then tried. With neither,
// the code stays empty and no error is raised. The variable's value is taken as it is; only file
// text is trimmed. The error below names the board, so out.publicCode must be filled in before the
// call.
void ResolvePrivateCode(const Reader& r, const json& board, BoardConfig& out, const std::filesystem::path& dataDir,
                        const EnvironmentLookup& environment) {
  const json& source = r.Object(board, "privateCode", "boards.");
  const std::string env = r.Text(source, "env", "boards.privateCode.", IsName, "a variable name");
  const std::string file = r.Text(source, "file", "boards.privateCode.", IsName, "a file name");
  if (auto value = env.empty() ? std::nullopt : environment(env); value && !value->empty()) {
    out.privateCode = *value;
    out.privateCodeSource = "environment " + env;
  } else if (!file.empty() && std::filesystem::exists(dataDir / file)) {
    // Joining paths this way puts a relative name under dataDir, while an absolute one replaces
    // dataDir.
    out.privateCode = ReadFileText(dataDir / file);
    out.privateCodeSource = "file " + (dataDir / file).string();
  }
  if (!out.privateCode.empty() && !IsPrivateCode(out.privateCode)) {
    // The value itself is never shown: it is a secret even when it is malformed.
    r.Fail("boards." + out.publicCode + ".privateCode",
           "the code from the " + out.privateCodeSource + " is not 32 to 64 letters, digits, '-' or '_'");
  }
}

// Keeps the boards in file order. The public code is read first because the messages for the
// board's other entries contain it.
std::vector<BoardConfig> ReadBoards(const Reader& r, const json& root, const std::filesystem::path& dataDir,
                                    const EnvironmentLookup& environment) {
  std::vector<BoardConfig> boards;
  if (!root.contains("boards")) return boards;
  if (!root["boards"].is_array()) r.Fail("boards", "must be a list");
  for (const json& board : root["boards"]) {
    if (!board.is_object()) r.Fail("boards", "each must be an object, not " + board.dump());
    BoardConfig b;
    b.publicCode = r.Text(board, "publicCode", "boards.", IsPublic, "24 lowercase hexadecimal characters");
    if (b.publicCode.empty()) r.Fail("boards", "each needs a \"publicCode\"");
    ResolvePrivateCode(r, board, b, dataDir, environment);
    // Without the key, maxScore keeps kMaxScore from BoardConfig, which is also the highest value
    // allowed here.
    r.Number(board, "maxScore", "boards." + b.publicCode + ".", b.maxScore, 0, static_cast<double>(kMaxScore));
    boards.push_back(std::move(b));
  }
  return boards;
}

// The defaults come from the Limits struct, and the lower bounds above zero rule out turning a
// limit off with 0. For example, "writesPerSecond": 0 fails, as 0.001 is the least.
Limits ReadLimits(const Reader& r, const json& root) {
  Limits l;
  const json& j = r.Object(root, "limits", "");
  r.Number(j, "writesPerSecond", "limits.", l.writesPerSecond, 0.001, 1e9);
  r.Number(j, "writeBurst", "limits.", l.writeBurst, 1, 1e9);
  r.Number(j, "readTimeoutMs", "limits.", l.readTimeoutMs, 10, 600'000);
  r.Number(j, "writeTimeoutMs", "limits.", l.writeTimeoutMs, 10, 600'000);
  r.Number(j, "keepAliveSeconds", "limits.", l.keepAliveSeconds, 1, 600);
  r.Number(j, "maxBodyBytes", "limits.", l.maxBodyBytes, 64, 1 << 20);
  r.Number(j, "maxUrlBytes", "limits.", l.maxUrlBytes, 64, 8000);
  r.Number(j, "threads", "limits.", l.threads, 1, 1024);
  r.Number(j, "maxTop", "limits.", l.maxTop, 1, 10'000);
  return l;
}

}  // namespace

// Returns the first board with this code, or nullptr if there is none. The pointer refers into
// boards, so it holds only while that vector is left unchanged.
const BoardConfig* ServerConfig::Board(const std::string& publicCode) const {
  for (const auto& b : boards) {
    if (b.publicCode == publicCode) return &b;
  }
  return nullptr;
}

// Tells an unset variable (nullopt) from one set to nothing (an empty string). The value is copied
// because later changes to the environment may overwrite what getenv points to.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// Keys that no reading function asks for are ignored: {"limits": {"thread": 8}} is accepted and
// leaves threads at 16.
ServerConfig ParseServerConfig(const std::string& text, const std::string& origin,
                               const std::filesystem::path& dataDir, const EnvironmentLookup& environment) {
  const Reader r(origin);
  // The false makes the parser return a discarded value instead of throwing its own exception, so
  // that bad syntax is reported as a ConfigError too.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) r.Fail("(file)", "not a JSON object");
  ServerConfig config;
  config.adSettings = ReadAdTable(r, root);
  config.country = ReadCountry(r, root);
  config.boards = ReadBoards(r, root, dataDir, environment);
  for (const std::string& block :
       r.TextList(root, "trustedProxies", "", IsBlock, "an address or address block like 10.0.0.0/8")) {
    config.trustedProxies.push_back(*ParseBlock(block));
  }
  config.limits = ReadLimits(r, root);
  return config;
}

// The file's path serves as the origin, so it starts each ConfigError message raised while
// parsing.
ServerConfig LoadServerConfig(const std::filesystem::path& file, const std::filesystem::path& dataDir,
                              const EnvironmentLookup& environment) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ConfigError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return ParseServerConfig(text.str(), file.string(), dataDir, environment);
}

}  // namespace sv::server
