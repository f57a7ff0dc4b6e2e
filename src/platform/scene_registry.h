#pragma once
// The scene list: one builder per scene name, fed with that scene's data file.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sv {

class Engine;

struct SceneEntry {
  std::string name;
  std::string file;  // under data/scenes/; "" for a scene built from code alone
  std::function<void(Engine&, const nlohmann::json&)> build;
  // Reads the data as `build` would, building nothing; false (with data errors) when the scene
  // could not be played from them. Empty: the data are taken as they are.
  std::function<bool(Engine&, const nlohmann::json&)> check;
};

class SceneRegistry {
 public:
  void Add(SceneEntry entry) { entries_[entry.name] = std::move(entry); }
  // Takes a scene out of the list (tests of what happens while a scene is missing).
  void Remove(const std::string& name) { entries_.erase(name); }
  const SceneEntry* Get(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, SceneEntry> entries_;
};

}  // namespace sv
