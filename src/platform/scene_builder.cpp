#include "platform/scene_builder.h"

#include "platform/collider3d.h"
#include "platform/physics_data.h"
#include "platform/rendering.h"

namespace sv {

// --- Links and registry ---------------------------------------------------------------------------

GameObject* SceneLinks::Object(const std::string& name) const {
  auto it = built_.find(name);
  if (it != built_.end() && !it->second->destroyed()) return it->second;
  return engine_.FindIncludingHidden(name);
}

void SceneLinks::Resolve() {
  // Deferred steps may defer more; run until none are left.
  for (size_t i = 0; i < later_.size(); ++i) {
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
  links.Remember(object);
  if (data.Has("tag")) object.SetTag(data.String("tag"));
  if (parent) object.SetParent(parent, false);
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
    c.ReportUnknownKeys();
  }
  for (const DataReader& child : data.Children("children")) BuildObject(engine, child, types, links, &object);
  if (!active) object.SetActive(false);
  data.ReportUnknownKeys();
  return object;
}

void BuildSceneObjects(Engine& engine, const DataReader& scene, const ComponentTypes& types) {
  SceneLinks links(engine);
  const DataReader templates = scene.Child("templates");
  for (const std::string& name : templates.Keys()) {
    const auto* data = templates.Raw(name);
    links.AddTemplate(MakeTemplate(name, *data, scene.file(), types, scene.errors()));
  }
  for (const DataReader& object : scene.Children("objects")) BuildObject(engine, object, types, links);
  links.Resolve();
}

ObjectTemplate MakeTemplate(const std::string& name, const nlohmann::json& data, std::string file,
                            const ComponentTypes& types, DataErrors* errors) {
  auto json = std::make_shared<nlohmann::json>(data);
  return ObjectTemplate{name, [json, file, &types, errors, name](Engine& engine) -> GameObject& {
                          SceneLinks links(engine);
                          DataReader reader(*json, file, "templates." + name, errors);
                          GameObject& root = BuildObject(engine, reader, types, links);
                          links.Resolve();
                          return root;
                        }};
}

Texture ReadTexture(const DataReader& data, const std::string& key, Engine& engine) {
  const std::string name = data.String(key);
  if (name.empty()) return {};
  Texture texture = engine.sprites().GetTexture(name);
  if (!texture.valid()) data.Error(key, "no such picture in data/art/sprites.json");
  return texture;
}

// --- Platform component types ---------------------------------------------------------------------

void RegisterPlatformComponents(ComponentTypes& types) {
<<<<<<< HEAD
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
=======
  types.Add("SpriteRenderer", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<SpriteRenderer>();
    c.sprite = ReadSprite(d, "sprite", o.engine());
    c.color = d.Colour("color");
    c.material->color = d.Colour("materialColor");
    c.sortingOrder = d.Int("sortingOrder");
    c.flipX = d.Bool("flipX");
    c.enabled = d.Bool("enabled", true);
  });
  types.Add("MeshRenderer", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<MeshRenderer>();
    for (const DataReader& m : d.Children("materials"))
      c.materials.push_back(MakeMaterial(m.Colour("color"), m.String("texture")));
    c.sortingOrder = d.Int("sortingOrder");
  });
  types.Add("LineRenderer", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<LineRenderer>();
    c.startWidth = d.Float("startWidth", 0.1f);
    c.endWidth = d.Float("endWidth", 0.1f);
    c.material->color = d.Colour("color");
    c.sortingOrder = d.Int("sortingOrder", 10);
    if (const auto* list = d.Raw("positions"); list && list->is_array()) {
      for (const auto& p : *list)
        if (p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number())
          c.positions.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        else
          d.Error("positions", "expected a list of [x, y, z]");
    }
  });
  types.Add("TextMesh", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<TextMesh>();
    c.text = d.String("text");
    c.characterSize = d.Float("characterSize", 0.5f);
    c.anchor = ReadAnchor(d);
    c.color = d.Colour("color");
    c.bold = d.Bool("bold", true);
    c.sortingOrder = d.Int("sortingOrder", 20);
  });
  types.Add("ParticleEmitter", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<ParticleEmitter>();
    c.emitting = d.Bool("emitting");
    c.rate = d.Float("rate", 30);
    c.lifetime = d.Float("lifetime", 2);
    c.areaSize = d.Vector3("areaSize", {1, 0, 0});
    c.velocityMin = d.Vector3("velocityMin", {-1, -4, 0});
    c.velocityMax = d.Vector3("velocityMax", {1, -2, 0});
    c.gravity = d.Vector3("gravity", {0, -6, 0});
    c.sizeMin = d.Float("sizeMin", 0.4f);
    c.sizeMax = d.Float("sizeMax", 0.7f);
    c.sprite = ReadSprite(d, "sprite", o.engine());
    c.sortingOrder = d.Int("sortingOrder", 30);
  });
  types.Add("ClipArea", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<ClipArea>();
    c.center = d.Vector2("center");
    c.size = d.Vector2("size", {1, 1});
  });
  types.Add("Light", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<Light>();
    c.type = d.Enum("lightType", LightType::Point,
                    {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}});
    c.color = d.Colour("color");
    c.intensity = d.Float("intensity", 1);
    c.range = d.Float("range", 10);
    c.shadowStrength = d.Float("shadowStrength");
    c.shadowHeight = d.Float("shadowHeight");
  });
  types.Add("Camera", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<Camera>();
    c.orthographicSize = d.Float("orthographicSize", 5);
    c.aspect = d.Float("aspect", 0.6f);
    c.nearClip = d.Float("nearClip", 0.3f);
    c.farClip = d.Float("farClip", 1000);
    c.depth = d.Float("depth", 0);
    c.background = d.Colour("background", {0, 0, 0, 1});
    c.clearBackground = d.Bool("clearBackground", true);
    c.enabled = d.Bool("enabled", true);
  });
  types.Add("Animation", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<Animation>();
    for (const DataReader& clip : d.Children("clips")) {
      AnimationClip a = ReadClipKeys(clip);
      c.clips[a.name] = a;
      clip.ReportUnknownKeys();
    }
  });
  types.Add("AudioSource", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<AudioSource>();
    c.clip = ReadClip(d, "clip", o.engine());
    c.volume = d.Float("volume", 1);
    c.loop = d.Bool("loop");
    c.mute = d.Bool("mute");
    c.playOnCreate = d.Bool("playOnCreate");
  });
  types.Add("BoxCollider", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<BoxCollider>();
    c.center = d.Vector3("center");
    c.size = d.Vector3("size", {1, 1, 1});
    c.isTrigger = d.Bool("isTrigger");
    c.enabled = d.Bool("enabled", true);
  });
  types.Add("SphereCollider", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<SphereCollider>();
    c.center = d.Vector3("center");
    c.radius = d.Float("radius", 0.5f);
    c.isTrigger = d.Bool("isTrigger");
    c.enabled = d.Bool("enabled", true);
  });
>>>>>>> 5230db2 (The dice scene demoDice: felt table with walls and lid on Bullet, bevelled red dice with pips, lit and shadowed meshes, panels, back button, roll and win sounds; 200 seeded throws rest in view with even faces)
  RegisterPhysicsComponents(types);
}

}  // namespace sv
