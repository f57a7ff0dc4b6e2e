#pragma once
// Builds scene objects from data. A scene file holds
//   {"objects": [OBJECT...], "templates": {"Name": OBJECT, ...}, "settings": {...}}
// and an OBJECT is
//   {"name": "...", "tag": "...", "active": true, "persistent": false,
//    "position": [x,y,z], "rotation": [ex,ey,ez] (degrees), "scale": [x,y,z],
//    "components": [{"type": "SpriteRenderer", ...fields}, ...], "children": [OBJECT...]}
// Each component type's fields are read as it declares them (inspect.h, field_reader.h). References to other objects are given
// by name and resolved once every object of the scene (or template copy) exists.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/data_reader.h"
#include "platform/engine.h"
#include "platform/field_reader.h"

namespace sv {

// The engine's catalogues of pictures and sounds, for reading fields by name.
AssetLookup EngineAssets(Engine& engine);

// Resolves object names after a build; `Later` defers work until every object exists.
class SceneLinks {
 public:
  explicit SceneLinks(Engine& engine) : engine_(engine) {}
  void Later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
  void Remember(GameObject& object) { built_.emplace(object.name(), &object); }
  // An object built here by name (shown or hidden), else any object of the engine; nullptr if none.
  GameObject* Object(const std::string& name) const;
  // Templates of the scene file, by name (an empty template when unknown).
  void AddTemplate(ObjectTemplate t) { templates_[t.name] = std::move(t); }
  ObjectTemplate Template(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? ObjectTemplate{} : it->second;
  }
  // Runs every deferred step (in the order they were added).
  void Resolve();
  Engine& engine() const { return engine_; }

 private:
  Engine& engine_;
  std::multimap<std::string, GameObject*> built_;
  std::vector<std::function<void()>> later_;
  std::map<std::string, ObjectTemplate> templates_;
};

// How a component type is added to an object and configured from its data, and how its data are
// checked before a scene is built (the same reads, into a component that belongs to no object).
class ComponentTypes {
 public:
  using Configure = std::function<void(GameObject&, const DataReader&, SceneLinks&)>;
  // Reads a component's data without building it; problems go to the reader's errors. Links are
  // not resolved (the objects do not exist yet).
  using Check = std::function<void(const DataReader&, Engine&)>;
  // `check` reads every key of the type's data (then unknown keys are problems of the check).
  void Add(const std::string& type, Configure configure, Check check = nullptr) {
    types_[type] = Type{std::move(configure), std::move(check)};
  }
  // A component type whose scene data are its declared fields (see inspect.h); `extra` reads the
  // keys it keeps for itself (the caller's unknown-key check sees them as read).
  template <typename T>
  void Add(std::function<void(T&, const DataReader&, SceneLinks&)> extra = nullptr) {
    Configure configure = [extra](GameObject& o, const DataReader& d, SceneLinks& links) {
      T& component = o.AddComponent<T>();
      ReadFields(component, d, &links, EngineAssets(o.engine()));
      if (extra) extra(component, d, links);
    };
    Check check = [](const DataReader& d, Engine& engine) {
      GameObject holder(engine, "unbuilt");
      ReadFields(*holder.MakeUnattached<T>(), d, nullptr, EngineAssets(engine));
    };
    types_[T::kTypeName] = Type{std::move(configure), std::move(check), extra == nullptr};
  }
  const Configure* Get(const std::string& type) const {
    auto it = types_.find(type);
    return it == types_.end() ? nullptr : &it->second.configure;
  }
  // The check of a type, or nullptr; `everyKey` tells whether it reads all the type's keys.
  const Check* GetCheck(const std::string& type, bool* everyKey = nullptr) const;
  std::vector<std::string> names() const;

 private:
  struct Type {
    Configure configure;
    Check check;
    bool everyKey = true;
  };
  std::map<std::string, Type> types_;
};

// Builds one object (and its children) from data, under `parent` when given.
GameObject& BuildObject(Engine& engine, const DataReader& data, const ComponentTypes& types,
                        SceneLinks& links, GameObject* parent = nullptr);

// Builds every object of a scene file's "objects" list (with its "templates" known to the
// components) and resolves links.
void BuildSceneObjects(Engine& engine, const DataReader& scene, const ComponentTypes& types);

// How much one scene file may hold, objects and templates together (children count): several
// times the largest shipped scene (about 260 objects, 120 colliders), few enough that a physics
// step stays bounded even when every collider overlaps every other (the pairs grow with the
// square of the colliders). A collider is a component whose type is a collider or a character
// controller.
inline constexpr size_t kMaxSceneObjects = 5000;
inline constexpr size_t kMaxSceneColliders = 500;
bool IsColliderType(const std::string& type);

// Reads a scene file's objects and templates as a build would, without building anything: each
// object's own keys and each component's data through its type's check. A scene without an
// "objects" list, or over the limits above, is a problem of its own. Problems go to the
// scene's errors; returns true when there was none (the scene can be built).
bool CheckSceneObjects(Engine& engine, const DataReader& scene, const ComponentTypes& types);

// A template (prefab) from a scene file's "templates" entry: each copy is built from the data.
ObjectTemplate MakeTemplate(const std::string& name, const nlohmann::json& data, std::string file,
                            const ComponentTypes& types, DataErrors* errors);

// Registers the engine's own component types (renderers, camera, audio, colliders, animation).
void RegisterPlatformComponents(ComponentTypes& types);

// The data errors of this engine (also logged as they are found).
DataErrors& EngineDataErrors(Engine& engine);

}  // namespace sv
