#pragma once
// Scene references of the slot machine's data: object and component names resolved once every
// object of the scene exists. A name that finds nothing is a data error naming file and key.
#include <string>

#include "platform/scene_builder.h"

namespace sv {

// Where a name was read, for the error message.
struct NamedLink {
  std::string file, key, name;
  DataErrors* errors = nullptr;
  void Missing(const std::string& message) const {
    if (errors) errors->Add({file, key, "\"" + name + "\"", message});
  }
};

inline NamedLink LinkAt(const DataReader& data, const std::string& key, const std::string& name) {
  return {data.file(), data.path().empty() ? key : data.path() + "." + key, name, data.errors()};
}

// `set(object)` runs once the scene is built, with the object named under `key` (if any).
template <typename Setter>
void LinkObjectLater(const DataReader& data, const std::string& key, SceneLinks& links, Setter set) {
  const std::string name = data.String(key);
  if (name.empty()) return;
  const NamedLink at = LinkAt(data, key, name);
  links.Later([&links, at, set]() mutable {
    GameObject* object = links.Object(at.name);
    if (!object) return at.Missing("no such object in the scene");
    set(*object);
  });
}

inline void LinkObject(const DataReader& data, const std::string& key, SceneLinks& links, Ref<GameObject>& field) {
  LinkObjectLater(data, key, links, [&field](GameObject& object) { field = object.ref(); });
}

// A component T on the object named under `key`.
template <typename T>
void LinkComponent(const DataReader& data, const std::string& key, SceneLinks& links, Ref<T>& field) {
  const std::string name = data.String(key);
  if (name.empty()) return;
  const NamedLink at = LinkAt(data, key, name);
  links.Later([&links, at, &field] {
    GameObject* object = links.Object(at.name);
    if (!object) return at.Missing("no such object in the scene");
    field = object->GetRef<T>();
    if (!field) at.Missing(std::string("the object has no ") + T::kTypeName);
  });
}

}  // namespace sv
