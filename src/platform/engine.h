#pragma once
// The engine: owns the objects of the running scene and the persistent ones, runs the fixed-step
// frame loop, loads scenes at the end of a frame, and hands out the platform services.
//
// Frame order: input -> web completions -> physics 2D/3D and contacts -> first activations ->
// per-frame hooks (object order) -> due timed sequences -> GUI pass -> destructions and scene load.
#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/process_state.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/task.h"
#include "platform/web.h"

namespace sv {

class Gui;
class SceneRegistry;
class AudioSink;
class Camera;
struct Ray;

// A lazily created engine subsystem (the physics worlds); it is stepped in the physics phase.
class EngineSubsystem {
 public:
  virtual ~EngineSubsystem() = default;
  // Advances the simulation by one fixed step and reports its contacts to components.
  virtual void PhysicsStep(float /*dt*/) {}
  // Lower runs first (2D physics 10, 3D physics 20).
  virtual int order() const { return 0; }
};

// The services an engine runs with. Anything left empty gets a harmless local default.
struct EngineServices {
  PrefStore* prefs = nullptr;
  WebClient* web = nullptr;
  Reachability* reachability = nullptr;
  WallClock* clock = nullptr;
  NotificationService* notifications = nullptr;
  LinkOpener* links = nullptr;
  AppControl* app = nullptr;
  AudioSink* audio = nullptr;
  Log* log = nullptr;
  Gui* gui = nullptr;
  const SceneRegistry* scenes = nullptr;
};

struct EngineConfig {
  float step = 1.0f / 60;       // seconds per frame
  uint64_t seed = 1;
  Vec2 screenSize{480, 800};    // pixels of the render target
  std::filesystem::path dataDir;  // the game's data folder
};

// A template of an object tree (a prefab); Instantiate names the copy "<name>(Clone)".
struct ObjectTemplate {
  std::string name;
  std::function<GameObject&(Engine&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

struct RayHit {
  GameObject* object = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

class Engine {
 public:
  Engine(EngineConfig config, EngineServices services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- Objects -------------------------------------------------------------------------------
  // A new root object. Its components' creation hooks run as they are added (or, inside a
  // BuildScope, when the scope ends).
  GameObject& CreateObject(const std::string& name);
  GameObject& Instantiate(const ObjectTemplate& t, Vec3 position = {}, Quat rotation = {});
  // First active object with that name / tag, in creation order; nullptr if none.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  // Any object with that name, shown or hidden (scene building and tools only).
  GameObject* FindIncludingHidden(const std::string& name) const;
  // Destroyed at the end of this frame with its children.
  void Destroy(GameObject& object);
  // Destroyed now (the few places that must), unless one of its components is running.
  void DestroyImmediate(GameObject& object);
  // The object (a root) survives scene loads.
  void MarkPersistent(GameObject& object);
  std::vector<GameObject*> Objects() const;  // every live object, in creation order

  // Creation hooks are held back until the outermost scope ends, so that scene data can be set
  // on every component of a tree first.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : engine_(e) { ++engine_.buildDepth_; }
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // --- Scenes --------------------------------------------------------------------------------
  // Loaded at the end of the current frame; an unknown name is logged and ignored.
  // Order at the end of a frame: queued destroys, then the scene load. A load never drops a
  // queued destroy: destroys still queued when it starts are carried out first (persistent
  // objects included), then the old scene's objects go, then whatever their OnDestroy hooks
  // queued; destroys queued by the new scene's creation hooks run at the end of the next frame.
  void LoadScene(const std::string& name);
  // A scene load was asked for in this frame and has not happened yet.
  bool SceneLoadPending() const { return pendingScene_.has_value(); }
  // Loads now (start-up, tests); returns false for an unknown name, or for a scene whose data file
  // is missing or not a JSON object (a data error; the running scene stays).
  bool LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  bool HasScene(const std::string& name) const;

  // --- Frame loop ----------------------------------------------------------------------------
  void Step();
  void Pause(bool paused);  // app paused (true) or resumed (false): every component hears it
  void Quit();              // every component hears it, then the app is asked to quit
  bool paused() const { return paused_; }
  bool quitRequested() const;

  // --- Time ----------------------------------------------------------------------------------
  int64_t frame() const { return frame_; }
  double time() const { return time_; }        // game seconds since start
  float deltaTime() const { return config_.step; }
  FrameContext frameContext() const { return {frame_, config_.step}; }
  WallClock& clock() const { return *services_.clock; }

  // --- Services ------------------------------------------------------------------------------
  Random& random() { return random_; }
  PrefStore& prefs() const { return *services_.prefs; }
  WebClient& web() const { return *services_.web; }
  Reachability& reachability() const { return *services_.reachability; }
  NotificationService& notifications() const { return *services_.notifications; }
  LinkOpener& links() const { return *services_.links; }
  AppControl& app() const { return *services_.app; }
  AudioSink& audio() const { return *services_.audio; }
  Log& log() const { return *services_.log; }
  Gui* gui() const { return services_.gui; }
  Input& input() { return input_; }
  ProcessState& process() { return process_; }
  SpriteCatalog& sprites() { return sprites_; }
  AudioCatalog& sounds() { return sounds_; }
  const EngineConfig& config() const { return config_; }
  Vec2 screenSize() const { return config_.screenSize; }
  void SetScreenSize(Vec2 size) { config_.screenSize = size; }
  // The engine's one T (made on first use with T(Engine&)).
  template <typename T>
  T& Subsystem() {
    for (auto& s : subsystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return *t;
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    subsystems_.push_back(std::move(made));
    subsystemsSorted_ = false;  // sorted at the next step, never while stepping
    return ref;
  }

  // --- Queries -------------------------------------------------------------------------------
  // Nearest enabled 3D collider of an active object hit by `ray` within `maxDistance`.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;
  // The camera that pointer presses over objects use: tagged "MainCamera", else the first one.
  Camera* MainCamera() const;

  // Logs an exception that escaped a hook or a sequence and carries on.
  void ReportError(const std::string& where, const std::exception& e);

 private:
  friend class GameObject;
  void Register(const std::shared_ptr<GameObject>& object);
  void ComponentAttached(GameObject& owner, Component& component);
  void RunCreation(Component& component);
  void FlushPendingCreation();
  void DestroyTree(GameObject& object);
  void ApplyDestructions();
  void ApplySceneLoad();
  void RunFirstActivations();
  void RunFrameHooks();
  void RunSequences();
  void RunGuiPass();
  void DeliverPointerHooks();
  template <typename Fn>
  void ForEachActiveComponent(Fn&& fn, bool includeDisabled = false);
  void Compact();

  EngineConfig config_;
  EngineServices services_;
  // Defaults for services left empty.
  std::unique_ptr<PrefStore> ownPrefs_;
  std::unique_ptr<WebClient> ownWeb_;
  std::unique_ptr<Reachability> ownReach_;
  std::unique_ptr<WallClock> ownClock_;
  std::unique_ptr<NotificationService> ownNotifications_;
  std::unique_ptr<LinkOpener> ownLinks_;
  std::unique_ptr<AppControl> ownApp_;
  std::unique_ptr<AudioSink> ownAudio_;
  std::unique_ptr<Log> ownLog_;
  std::unique_ptr<SceneRegistry> ownScenes_;

  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::weak_ptr<Component>> pendingCreation_;
  std::vector<std::weak_ptr<GameObject>> pendingDestroy_;
  int buildDepth_ = 0;
  int iterating_ = 0;
  bool needsCompact_ = false;
  Component* running_ = nullptr;
  std::optional<std::string> pendingScene_;
  std::string sceneName_;
  int64_t frame_ = 0;
  double time_ = 0;
  bool paused_ = false;
  Random random_;
  Input input_;
  ProcessState process_;
  SpriteCatalog sprites_;
  AudioCatalog sounds_;
  GameObject* pointerDownObject_ = nullptr;
  std::vector<std::unique_ptr<EngineSubsystem>> subsystems_;
  bool subsystemsSorted_ = true;
};

}  // namespace sv
