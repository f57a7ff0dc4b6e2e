#pragma once
// Build settings: the addresses, identifiers and links a build of the game is made with, read from
// the game data's settings.json as {"section": {"key": "text", ...}, ...}. A value may hold the
// placeholder "{server}", replaced by the backend address: the file's "server.address", unless the
// game start sets another one (from --server or the environment). Missing files and keys give the
// caller's fallback.
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sv {

class Engine;

class BuildSettings {
 public:
  BuildSettings() = default;
  // Reads `file`; problems are returned in `error` ("" when none).
  static BuildSettings Load(const std::filesystem::path& file, std::string* error = nullptr);
  static BuildSettings FromJson(const nlohmann::json& json, std::string* error = nullptr);

  // The setting `section.key` with "{server}" expanded, or `fallback` when absent.
  std::string Get(const std::string& section, const std::string& key, const std::string& fallback = "") const;
  bool Has(const std::string& section, const std::string& key) const;
  // The backend address "{server}" stands for.
  std::string ServerAddress() const;
  // Makes "{server}" stand for `address` instead of the file's (the command line, the environment).
  void SetServerAddress(std::string address) { serverOverride_ = std::move(address); }
  void Set(const std::string& section, const std::string& key, std::string value);

 private:
  std::map<std::string, std::string> values_;  // "section.key" -> raw text
  std::string serverOverride_;
};

// The engine's build settings, read once from its data folder (settings.json).
const BuildSettings& SettingsOf(Engine& engine);
// Replaces the engine's build settings (tests).
void SetSettings(Engine& engine, BuildSettings settings);

}  // namespace sv
