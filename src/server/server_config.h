#pragma once
// The server's configuration file (JSON):
//   {"adSettings": {"default": AD, "bundles": {"BUNDLE": AD, ...}},
//    "country": {"loopback": "DE", "unknown": "US", "consent": ["DE", ...],
//                "ranges": [{"block": "10.0.0.0/8", "country": "DE"}, ...]},
//    "boards": [{"publicCode": "24 hex", "privateCode": {"env": "NAME", "file": "FILE"},
//                "maxScore": 2147483647}, ...],
//    "trustedProxies": ["127.0.0.1", "10.0.0.0/8", "::1", ...],
//    "limits": {"writesPerSecond": 5, "writeBurst": 20, "readTimeoutMs": 5000,
//               "writeTimeoutMs": 5000, "keepAliveSeconds": 2, "maxBodyBytes": 1024,
//               "maxUrlBytes": 2048, "threads": 16, "maxTop": 100}}
// AD = {"banner": 1, "interstitial": 1, "video": 2, "video2": 2, "disabledNetworks": [...],
//       "keyFromServer": "no", "admobAppId": "...", "admobBanner": "...", "admobInterstitial": "..."}
// A board's private code comes from the environment variable "env" if set, else from the file
// "file" (relative to the data folder); it is never part of the configuration file itself. A
// board with neither is read-only. "trustedProxies" are the reverse proxies whose forwarding
// headers name the client (none by default; see client_address.h). Every missing entry keeps the
// default shown.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/ad_settings.h"
#include "server/country_table.h"
#include "server/input_rules.h"

namespace sv::server {

struct BoardConfig {
  std::string publicCode;
  std::string privateCode;  // empty: writes are refused
  std::string privateCodeSource;  // where it came from ("environment NAME", "file PATH"), for the log
  int64_t maxScore = kMaxScore;   // the highest score a submit may bring
};

struct Limits {
  double writesPerSecond = 5;   // per client address, refilled continuously
  double writeBurst = 20;       // writes an address may make at once
  int readTimeoutMs = 5000;     // a request must arrive whole within this of its first byte
  int writeTimeoutMs = 5000;
  int keepAliveSeconds = 2;     // idle kept-alive connections close after this
  size_t maxBodyBytes = 1024;   // larger request bodies get 413
  size_t maxUrlBytes = 2048;    // longer paths with query get 414
  int threads = 16;             // request workers
  int maxTop = 100;             // most entries one top read returns
};

struct ServerConfig {
  AdSettingsTable adSettings;
  CountryTable country;
  std::vector<BoardConfig> boards;
  std::vector<AddressBlock> trustedProxies;
  Limits limits;

  const BoardConfig* Board(const std::string& publicCode) const;
};

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Looks up an environment variable (injected so tests control it).
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

// Reads the file; throws ConfigError naming the file, the key and the value at fault.
ServerConfig LoadServerConfig(const std::filesystem::path& file, const std::filesystem::path& dataDir,
                              const EnvironmentLookup& environment = ProcessEnvironment);
// The same from JSON text (`origin` names it in errors).
ServerConfig ParseServerConfig(const std::string& text, const std::string& origin,
                               const std::filesystem::path& dataDir, const EnvironmentLookup& environment);

}  // namespace sv::server
