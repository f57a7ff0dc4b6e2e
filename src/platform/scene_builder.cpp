/*
 * Turns scene data into engine objects with their components and children, and checks such data
 * object by object. Checking and building read an object's own keys through the same function and
 * find component types in the same registry, so a type must be registered before either runs.
 * While building, steps that need other objects can be deferred in a SceneLinks, whose Resolve
 * runs them after the whole scene, or one template instance, has been built. Templates are kept as
 * copied data and built anew for each instance.
 */
#include "platform/scene_builder.h"

#include <optional>

#include "platform/leaderboard_client.h"

#include "platform/collider3d.h"
#include "platform/drop_down.h"
#include "platform/physics_data.h"
#include "platform/rendering.h"
#include "platform/ui_button.h"

namespace sv {

// --- Links and registry ---------------------------------------------------------------------------

GameObject* SceneLinks::Object(const std::string& name) const {
  // Objects in built_ win over others of the same name in the engine; a destroyed one is passed
  // over and the engine is searched instead.
  auto it = built_.find(name);
  if (it != built_.end() && !it->second->destroyed()) return it->second;
  return engine_.FindIncludingHidden(name);
}

void SceneLinks::Resolve() {
  // Deferred steps may defer more; run until none are left.
  for (size_t i = 0; i < later_.size(); ++i) {
    // The step is moved out before it runs, because a step that defers another can make the vector
    // reallocate and would destroy the function while it is running. The loop goes by index for
    // the same reason.
    auto fn = std::move(later_[i]);
    fn();
  }
  later_.clear();
}

// everyKey is written only when a check is found, so callers set it beforehand. The returned
// pointer leads into the registry and is good only while that entry stays there.
const ComponentTypes::Check* ComponentTypes::GetCheck(const std::string& type, bool* everyKey) const {
  auto it = types_.find(type);
  if (it == types_.end() || !it->second.check) return nullptr;
  if (everyKey) *everyKey = it->second.everyKey;
  return &it->second.check;
}

std::vector<std::string> ComponentTypes::names() const {
  std::vector<std::string> out;
  for (const auto& [name, fn] : types_) out.push_back(name);
  return out;
}

AssetLookup EngineAssets(Engine& engine) { return {&engine.sprites(), &engine.sounds()}; }

DataErrors& EngineDataErrors(Engine& engine) {
  DataErrors& errors = engine.process().Get<DataErrors>();
  errors.AttachLog(&engine.log());
  return errors;
}

// --- Objects --------------------------------------------------------------------------------------

namespace {

// An object's own keys, as data give them.
struct ObjectKeys {
  std::string name;
  std::optional<std::string> tag;
  Vec3 position, rotation, scale;
  bool active = true;
  bool persistent = false;
};

ObjectKeys ReadObjectKeys(const DataReader& data) {
  // A missing name does not stop the reading: the object goes on under the default name set below.
  data.Require("name");
  ObjectKeys keys;
  keys.name = data.String("name", "GameObject");
  // The tag stays empty when data give none, so BuildObject can leave the new object's tag
  // untouched.
  if (data.Has("tag")) keys.tag = data.String("tag");
  keys.position = data.Vector3("position");
  keys.rotation = data.Vector3("rotation");
  keys.scale = data.Vector3("scale", {1, 1, 1});
  keys.active = data.Bool("active", true);
  keys.persistent = data.Bool("persistent", false);
  return keys;
}

// The type of a component entry; nullopt (a data error) when it is missing or unknown.
std::optional<std::string> ComponentType(const DataReader& c, const ComponentTypes& types) {
  if (!c.Require("type")) return std::nullopt;
  std::string type = c.String("type");
  if (types.Get(type)) return type;
  c.Error("type", "unknown component type");
  return std::nullopt;
}

void CheckObject(Engine& engine, const DataReader& data, const ComponentTypes& types) {
  // The result is dropped; the keys are read here for the errors that reading them reports.
  ReadObjectKeys(data);
  for (const DataReader& c : data.Children("components")) {
    const std::optional<std::string> type = ComponentType(c, types);
    bool everyKey = false;
    const ComponentTypes::Check* check = type ? types.GetCheck(*type, &everyKey) : nullptr;
    // Unknown types were already reported by ComponentType; known types without a check are passed
    // over.
    if (!check) continue;
    (*check)(c, engine);
    // Only a check registered as covering every key allows this report; for others a valid key
    // could look unknown.
    if (everyKey) c.ReportUnknownKeys();
  }
  for (const DataReader& child : data.Children("children")) CheckObject(engine, child, types);
  data.ReportUnknownKeys();
}

}  // namespace

// Builds the object, then its components, then its children by calling itself with this object as
// parent. The whole tree shares one links, and the caller must run Resolve once everything is
// built.
GameObject& BuildObject(Engine& engine, const DataReader& data, const ComponentTypes& types,
                        SceneLinks& links, GameObject* parent) {
  const ObjectKeys keys = ReadObjectKeys(data);
  GameObject& object = engine.CreateObject(keys.name);
  links.Remember(object);
  if (keys.tag) object.SetTag(*keys.tag);
  if (parent) object.SetParent(parent, false);
  // The transform is written after the parent is set, so the values from data stand as local to
  // that parent.
  object.transform.localPosition = keys.position;
  object.transform.localRotation = Quat::Euler(keys.rotation.x, keys.rotation.y, keys.rotation.z);
  object.transform.localScale = keys.scale;
  if (keys.persistent) engine.MarkPersistent(object);
  for (const DataReader& c : data.Children("components")) {
    const std::optional<std::string> type = ComponentType(c, types);
    // A bad component entry costs only that component; the object and its other components are
    // still built.
    if (!type) continue;
    (*types.Get(*type))(object, c, links);
    c.ReportUnknownKeys();
  }
  for (const DataReader& child : data.Children("children")) BuildObject(engine, child, types, links, &object);
  // Switching off comes last, after the components and children have been added.
  if (!keys.active) object.SetActive(false);
  data.ReportUnknownKeys();
  return object;
}

namespace {

struct SceneSize {
  size_t objects = 0, colliders = 0;
};

// The objects and colliders of one object's tree, counted on the raw data.
void Measure(const nlohmann::json& object, SceneSize& size) {
  // Works on raw data before any checks, so each level tests the kind of value first and leaves
  // malformed parts uncounted.
  if (!object.is_object()) return;
  ++size.objects;
  if (auto components = object.find("components"); components != object.end() && components->is_array())
    for (const nlohmann::json& c : *components)
      if (auto type = c.is_object() ? c.find("type") : c.end(); type != c.end() && type->is_string())
        if (IsColliderType(type->get<std::string>())) ++size.colliders;
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (const nlohmann::json& child : *children) Measure(child, size);
}

SceneSize MeasureScene(const nlohmann::json& scene) {
  SceneSize size;
  // Looping over a JSON object visits its values, so templates keyed by name are counted like the
  // list of objects. A template counts once, however many instances are made later.
  for (const char* list : {"objects", "templates"})
    if (auto it = scene.find(list); it != scene.end() && (it->is_array() || it->is_object()))
      for (const nlohmann::json& object : *it) Measure(object, size);
  return size;
}

// A scene over the limits is reported as a whole and not checked object by object.
bool WithinSceneLimits(const DataReader& scene) {
  // Anything but a JSON object has no lists to count, so it passes this test.
  if (!scene.json().is_object()) return true;
  const SceneSize size = MeasureScene(scene.json());
  std::string problem;
  if (size.objects > kMaxSceneObjects)
    problem = std::to_string(size.objects) + " objects, more than the " + std::to_string(kMaxSceneObjects) +
              " a scene may hold";
  else if (size.colliders > kMaxSceneColliders)
    problem = std::to_string(size.colliders) + " colliders, more than the " + std::to_string(kMaxSceneColliders) +
              " a scene may hold";
  if (problem.empty()) return true;
  // The answer is false even when there is no error list to report to.
  if (scene.errors()) scene.errors()->Add({scene.file(), "", "", problem});
  return false;
}

}  // namespace

bool IsColliderType(const std::string& type) {
  // Matches by part of the name, so BoxCollider and SphereCollider both count, as would a new type
  // with Collider anywhere in its name.
  return type.find("Collider") != std::string::npos || type == "CharacterController";
}

bool CheckSceneObjects(Engine& engine, const DataReader& scene, const ComponentTypes& types) {
  DataErrors* errors = scene.errors();
  // The error list may already hold entries from elsewhere, so success means that the count did
  // not grow: 3 before and 3 after is a pass. Without a list, only the early tests below can fail
  // the scene.
  const size_t before = errors ? errors->all().size() : 0;
  if (!scene.Require("objects") || !WithinSceneLimits(scene)) {
    scene.Raw("objects");
    scene.Raw("templates");
    return false;
  }
  const DataReader templates = scene.Child("templates");
  for (const std::string& name : templates.Keys()) {
    const DataReader t = templates.Child(name);
    if (t.json().is_object()) CheckObject(engine, t, types);
  }
  for (const DataReader& object : scene.Children("objects")) CheckObject(engine, object, types);
  return !errors || errors->all().size() == before;
}

void BuildSceneObjects(Engine& engine, const DataReader& scene, const ComponentTypes& types) {
  // One links serves the whole scene, so a deferred step can reach an object that stands later in
  // the data.
  SceneLinks links(engine);
  const DataReader templates = scene.Child("templates");
  for (const std::string& name : templates.Keys()) {
    const auto* data = templates.Raw(name);
    // Templates are added before the first object is built, so the components' build steps find
    // them in links.
    links.AddTemplate(MakeTemplate(name, *data, scene.file(), types, scene.errors()));
  }
  for (const DataReader& object : scene.Children("objects")) BuildObject(engine, object, types, links);
  // Must stay after the loop, since deferred steps may look up any object of the scene.
  links.Resolve();
}

ObjectTemplate MakeTemplate(const std::string& name, const nlohmann::json& data, std::string file,
                            const ComponentTypes& types, DataErrors* errors) {
  // The copy is shared by the function below and its copies, so a template does not depend on the
  // scene data staying loaded. The registry and the error list are not copied and must outlive the
  // template.
  auto json = std::make_shared<nlohmann::json>(data);
  return ObjectTemplate{name, [json, file, &types, errors, name](Engine& engine) -> GameObject& {
                          // Each instance gets its own links, so names inside it lead to its own
                          // parts first. With two copies that both hold a "Label", each finds its
                          // own.
                          SceneLinks links(engine);
                          DataReader reader(*json, file, "templates." + name, errors);
                          GameObject& root = BuildObject(engine, reader, types, links);
                          // Runs before the return, so the caller receives a root whose deferred
                          // steps are done.
                          links.Resolve();
                          return root;
                        }};
}

// --- Platform component types ---------------------------------------------------------------------

void RegisterPlatformComponents(ComponentTypes& types) {
  // A component type that is not added to the registry, here or by other code, is reported as
  // unknown when data use it.
  types.Add<SpriteRenderer>();
  types.Add<MeshRenderer>();
  types.Add<LineRenderer>();
  types.Add<TextMesh>();
  types.Add<ParticleEmitter>();
  types.Add<ClipArea>();
  types.Add<Light>();
  types.Add<Camera>();
  types.Add<Animation>();
  types.Add<AudioSource>();
  types.Add<BoxCollider>();
  types.Add<SphereCollider>();
  types.Add<UiButton>();
  types.Add<DropDown>();
  RegisterPhysicsComponents(types);
  types.Add<LeaderboardClient>();
}

}  // namespace sv
