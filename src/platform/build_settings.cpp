/*
 * Turns a two-level JSON file of texts into a flat map keyed "section.key" and answers lookups
 * from it. Load parses the file and passes the result to FromJson; Get fills the server address
 * into what it returns, so stored values keep their placeholder. One copy per process is read on
 * the first SettingsOf call, unless SetSettings has put one there before.
 */
#include "platform/build_settings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data_reader.h"
#include "platform/engine.h"

namespace sv {

namespace {

constexpr const char* kServerPlaceholder = "{server}";
constexpr const char* kDefaultServer = "http://127.0.0.1:8787";

std::string Expand(std::string text, const std::string& server) {
  const std::string placeholder = kServerPlaceholder;
  // The search resumes after the inserted address, so an address that itself contains the
  // placeholder cannot loop forever. With server "S", "{server}/a/{server}" becomes "S/a/S".
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + server.size()))
    text.replace(at, placeholder.size(), server);
  return text;
}

// The process-wide copy kept for one engine.
struct LoadedSettings {
  bool loaded = false;
  BuildSettings settings;
};

}  // namespace

BuildSettings BuildSettings::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string problem;
  const std::optional<nlohmann::json> json = ParseJsonText(text.str(), &problem);
  if (!json) {
    if (error) *error = file.string() + ": not valid JSON: " + problem;
    return {};
  }
  return FromJson(*json, error);
}

// Entries of the wrong type are skipped and the rest kept, so a non-empty error can come with
// usable settings. On success the error is overwritten with an empty text.
BuildSettings BuildSettings::FromJson(const nlohmann::json& json, std::string* error) {
  BuildSettings settings;
  std::string problems;
  auto problem = [&problems](const std::string& text) { problems += (problems.empty() ? "" : "; ") + text; };
  if (!json.is_object()) {
    problem("settings must be an object of sections");
  } else {
    for (const auto& [section, entries] : json.items()) {
      if (!entries.is_object()) {
        problem(section + " is not an object");
        continue;
      }
      for (const auto& [key, value] : entries.items()) {
        if (value.is_string())
          settings.values_[section + "." + key] = value.get<std::string>();
        else
          problem(section + "." + key + " is not a text");
      }
    }
  }
  if (error) *error = problems;
  return settings;
}

std::string BuildSettings::ServerAddress() const {
  // An empty override counts as none, but an empty "server.address" entry is returned as it
  // stands, not replaced by the default.
  if (!serverOverride_.empty()) return serverOverride_;
  auto it = values_.find("server.address");
  return it == values_.end() ? kDefaultServer : it->second;
}

std::string BuildSettings::Get(const std::string& section, const std::string& key,
                               const std::string& fallback) const {
  auto it = values_.find(section + "." + key);
  // The fallback is expanded too, so callers may use the placeholder in it.
  return Expand(it == values_.end() ? fallback : it->second, ServerAddress());
}

bool BuildSettings::Has(const std::string& section, const std::string& key) const {
  return values_.count(section + "." + key) != 0;
}

void BuildSettings::Set(const std::string& section, const std::string& key, std::string value) {
  values_[section + "." + key] = std::move(value);
}

const BuildSettings& SettingsOf(Engine& engine) {
  auto& loaded = engine.process().Get<LoadedSettings>();
  if (!loaded.loaded) {
    // A missing file leaves every setting empty (engines in tests have no game data); a broken
    // one is named here and by --check-data.
    const std::filesystem::path file = engine.config().dataDir / "settings.json";
    std::string error;
    if (std::filesystem::exists(file)) loaded.settings = BuildSettings::Load(file, &error);
    if (!error.empty()) engine.log().Error("Build settings: " + error);
    // Set even after a failed load, so the file is not read again and its error is logged once.
    loaded.loaded = true;
  }
  return loaded.settings;
}

void SetSettings(Engine& engine, BuildSettings settings) {
  auto& loaded = engine.process().Get<LoadedSettings>();
  loaded.settings = std::move(settings);
  loaded.loaded = true;
}

}  // namespace sv
