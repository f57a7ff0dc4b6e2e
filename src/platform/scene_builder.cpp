/*
 * Turns scene data into live objects and joins up the references between them. BuildObject creates
 * one object, hands each component entry to the function registered for its type, then recurses
 * into the children. A component that refers to another object by name can queue a step in
 * SceneLinks, which Resolve runs once the whole tree stands. Scenes and template copies share this
 * path, each with a SceneLinks of its own.
 */
#include "platform/scene_builder.h"

#include "platform/leaderboard_client.h"

#include "platform/collider3d.h"
#include "platform/drop_down.h"
#include "platform/physics_data.h"
#include "platform/rendering.h"
#include "platform/ui_button.h"

namespace sv {

// --- Links and registry ---------------------------------------------------------------------------

GameObject* SceneLinks::Object(const std::string& name) const {
  // Objects built through these links win over others of the same name, so a template copy finds
  // its own parts first. A destroyed one falls through to the engine-wide search.
  auto it = built_.find(name);
  if (it != built_.end() && !it->second->destroyed()) return it->second;
  return engine_.FindIncludingHidden(name);
}

void SceneLinks::Resolve() {
  // Deferred steps may defer more; run until none are left.
  for (size_t i = 0; i < later_.size(); ++i) {
    // Moved out before the call because the step may call Later, and growing later_ would relocate
    // the function while it runs.
    auto fn = std::move(later_[i]);
    fn();
  }
  later_.clear();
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

GameObject& BuildObject(Engine& engine, const DataReader& data, const ComponentTypes& types,
                        SceneLinks& links, GameObject* parent) {
  data.Require("name");
  GameObject& object = engine.CreateObject(data.String("name", "GameObject"));
  // Filed under the name it has now; a later rename is not seen by Object.
  links.Remember(object);
  if (data.Has("tag")) object.SetTag(data.String("tag"));
  if (parent) object.SetParent(parent, false);
  // Position, rotation and scale are set after parenting, so the values in the data end up as the
  // local ones.
  object.transform.localPosition = data.Vector3("position");
  const Vec3 euler = data.Vector3("rotation");
  object.transform.localRotation = Quat::Euler(euler.x, euler.y, euler.z);
  object.transform.localScale = data.Vector3("scale", {1, 1, 1});
  const bool active = data.Bool("active", true);
  if (data.Bool("persistent", false)) engine.MarkPersistent(object);
  for (const DataReader& c : data.Children("components")) {
    if (!c.Require("type")) continue;
    const std::string type = c.String("type");
    const auto* configure = types.Get(type);
    if (!configure) {
      c.Error("type", "unknown component type");
      continue;
    }
    (*configure)(object, c, links);
    // Runs after the configure function, since the keys that function read are what count as
    // known.
    c.ReportUnknownKeys();
  }
  for (const DataReader& child : data.Children("children")) BuildObject(engine, child, types, links, &object);
  // Hiding comes last, so components and children are attached before the object is switched off.
  if (!active) object.SetActive(false);
  data.ReportUnknownKeys();
  return object;
}

void BuildSceneObjects(Engine& engine, const DataReader& scene, const ComponentTypes& types) {
  SceneLinks links(engine);
  const DataReader templates = scene.Child("templates");
  for (const std::string& name : templates.Keys()) {
    // Templates go in before any object is built, so a component can already look one up while it
    // is being configured.
    const auto* data = templates.Raw(name);
    links.AddTemplate(MakeTemplate(name, *data, scene.file(), types, scene.errors()));
  }
  for (const DataReader& object : scene.Children("objects")) BuildObject(engine, object, types, links);
  links.Resolve();
}

ObjectTemplate MakeTemplate(const std::string& name, const nlohmann::json& data, std::string file,
                            const ComponentTypes& types, DataErrors* errors) {
  // The copy is shared with the lambda, so the template can still build after the scene's data is
  // gone. `types` and `errors` are not copied and must outlive the template.
  auto json = std::make_shared<nlohmann::json>(data);
  return ObjectTemplate{name, [json, file, &types, errors, name](Engine& engine) -> GameObject& {
                          SceneLinks links(engine);
                          DataReader reader(*json, file, "templates." + name, errors);
                          GameObject& root = BuildObject(engine, reader, types, links);
                          links.Resolve();
                          return root;
                        }};
}

// --- Platform component types ---------------------------------------------------------------------

void RegisterPlatformComponents(ComponentTypes& types) {
  // Add files each type under its kTypeName, the string that "type" in the data must equal.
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
