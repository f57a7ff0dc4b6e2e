/*
 * Owns the game objects and drives them frame by frame. Step advances time and input, polls the
 * web client, runs physics and pointer hooks, then the component passes, and only at the end
 * applies queued destructions and a requested scene change. Hooks may create or destroy objects
 * during a pass: new ones are appended, and destroyed ones leave an empty slot that is removed
 * once no pass is running. Exceptions from creation, destruction, pass hooks and sequences are
 * logged, so one failing component does not stop the others.
 */
#include "platform/engine.h"

#include <fstream>

#include "platform/collider3d.h"
#include "platform/data_reader.h"
#include "platform/gui.h"
#include "platform/reachability.h"
#include "platform/rendering.h"
#include "platform/scene_registry.h"
#include "platform/scripted_web_client.h"

namespace sv {

// --- Construction -------------------------------------------------------------------------------

Engine::Engine(EngineConfig config, EngineServices services)
    : config_(std::move(config)), services_(services), random_(config_.seed) {
  if (!services_.log) services_.log = (ownLog_ = std::make_unique<Log>()).get();
  if (!services_.prefs) services_.prefs = (ownPrefs_ = std::make_unique<MemoryPrefStore>()).get();
  if (!services_.web) {
    auto web = std::make_unique<ScriptedWebClient>();
    // The replacement client is set offline, in line with the replacement reachability below,
    // which is built with false.
    web->SetOffline(true);
    services_.web = (ownWeb_ = std::move(web)).get();
  }
  if (!services_.reachability)
    services_.reachability = (ownReach_ = std::make_unique<FixedReachability>(false)).get();
  if (!services_.clock) services_.clock = (ownClock_ = std::make_unique<ManualClock>()).get();
  if (!services_.notifications)
    services_.notifications = (ownNotifications_ = std::make_unique<LocalNotificationService>()).get();
  if (!services_.links) services_.links = (ownLinks_ = std::make_unique<RecordingLinkOpener>()).get();
  if (!services_.app) services_.app = (ownApp_ = std::make_unique<AppControl>()).get();
  if (!services_.audio) services_.audio = (ownAudio_ = std::make_unique<RecordingAudioSink>()).get();
  if (!services_.scenes) services_.scenes = (ownScenes_ = std::make_unique<SceneRegistry>()).get();
}

// All objects are marked destroyed before the first component goes, so a component's destructor
// that searches the engine finds none of them. OnDestroy is not called on this path. Subsystems go
// last, so they are still there while components are torn down.
Engine::~Engine() {
  // Components are torn down while the engine (and its services) still exist.
  for (auto& o : objects_)
    if (o) o->destroyed_ = true;
  for (auto& o : objects_)
    if (o) {
      for (auto& c : o->components_) c->StopAllSequences();
      o->components_.clear();
    }
  objects_.clear();
  subsystems_.clear();
}

Engine::BuildScope::~BuildScope() {
  // Scopes nest, for instance when a scene's build calls Instantiate. Only the outermost one runs
  // the waiting creation hooks, after everything has been put together.
  if (--engine_.buildDepth_ == 0) engine_.FlushPendingCreation();
}

// --- Objects ------------------------------------------------------------------------------------

void Engine::Register(const std::shared_ptr<GameObject>& object) { objects_.push_back(object); }

GameObject& Engine::CreateObject(const std::string& name) {
  auto object = std::make_shared<GameObject>(*this, name);
  Register(object);
  return *object;
}

GameObject& Engine::Instantiate(const ObjectTemplate& t, Vec3 position, Quat rotation) {
  // The scope ends after the name, position and rotation are set, so OnCreate already sees the
  // final values instead of the template's.
  BuildScope scope(*this);
  GameObject& root = t.build(*this);
  root.SetName(t.name + "(Clone)");
  root.SetPosition(position);
  root.SetRotation(rotation);
  return root;
}

// Inside a build scope the hook has to wait for FlushPendingCreation; otherwise it runs at once. A
// component on a hidden object is not created here.
void Engine::ComponentAttached(GameObject& owner, Component& component) {
  if (buildDepth_ > 0) {
    pendingCreation_.push_back(component.weak_from_this());
    return;
  }
  if (owner.ActiveInHierarchy()) RunCreation(component);
}

void Engine::RunCreation(Component& component) {
  if (component.created_) return;
  // Set before the call, so a hook that leads back here does not run twice. A hook that throws
  // still counts as created and is not tried again.
  component.created_ = true;
  try {
    component.OnCreate();
  } catch (const std::exception& e) {
    ReportError(std::string(component.TypeName()) + " creation", e);
  }
}

void Engine::FlushPendingCreation() {
  // Creation hooks may add more components (which then run at once: the scope has ended).
  auto pending = std::move(pendingCreation_);
  // A moved-from vector has no promised content, so it is cleared explicitly. The loop uses the
  // local list, which lets a hook open its own build scope and fill the member again.
  pendingCreation_.clear();
  for (auto& weak : pending) {
    auto component = weak.lock();
    // Components that were removed before their turn, or whose object is hidden by now, are
    // skipped.
    if (component && component->owner_->ActiveInHierarchy()) RunCreation(*component);
  }
}

GameObject* Engine::Find(const std::string& name) const {
  // Searches in order of registration, so of several objects with the same name the oldest active
  // one is returned. Slots can be empty while a pass is running.
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && o->name_ == name && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::FindIncludingHidden(const std::string& name) const {
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && o->name_ == name) return o.get();
  return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && o->tag_ == tag && o->ActiveInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::Objects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && !o->destroyed_) out.push_back(o.get());
  return out;
}

// Only queues the object: it stays alive and can still be found until ApplyDestructions runs. A
// second call for the same object has no effect.
void Engine::Destroy(GameObject& object) {
  if (object.destroyed_ || object.queuedForDestroy_) return;
  object.queuedForDestroy_ = true;
  pendingDestroy_.push_back(object.weak_from_this());
}

void Engine::DestroyImmediate(GameObject& object) {
  if (object.destroyed_) return;
  if (running_) {
    // If the component now running belongs to this object or its descendants, destruction is put
    // off to the queue, so the component is not torn down in the middle of its own hook.
    for (GameObject* o : object.Tree())
      for (auto& c : o->components_)
        if (c.get() == running_) return Destroy(object);
  }
  DestroyTree(object);
}

void Engine::DestroyTree(GameObject& object) {
  if (object.parent_) std::erase(object.parent_->children_, &object);
  object.parent_ = nullptr;
  auto tree = object.Tree();
  // The whole tree is marked before any hook runs, so an OnDestroy hook cannot find these objects
  // through the searches, and a call to destroy one of them returns at once.
  for (GameObject* o : tree) o->destroyed_ = true;
  for (GameObject* o : tree) {
    for (auto& c : o->components_) {
      c->StopAllSequences();
      try {
        // OnDestroy is paired with creation: a component whose creation never ran gets no call.
        if (c->created_) c->OnDestroy();
      } catch (const std::exception& e) {
        ReportError(std::string(c->TypeName()) + " destruction", e);
      }
    }
    if (pointerDownObject_ == o) pointerDownObject_ = nullptr;
  }
  for (GameObject* o : tree) {
    // Keep the components alive until the end of this call in case one of them is on the stack.
    auto components = std::move(o->components_);
    o->children_.clear();
    components.clear();
  }
  // Slots are emptied rather than erased, because a pass that is running walks objects_ by index
  // and would skip an object if later ones moved up. The last pass to finish calls Compact.
  for (auto& slot : objects_)
    if (slot && slot->destroyed_) slot.reset();
  needsCompact_ = true;
  if (!iterating_) Compact();
}

void Engine::Compact() {
  if (!needsCompact_) return;
  std::erase_if(objects_, [](const auto& o) { return !o; });
  needsCompact_ = false;
}

void Engine::MarkPersistent(GameObject& object) {
  // Climbs to the root because a scene change looks at the persistent mark of roots only; marking
  // just a child would let it go with its parent.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  for (GameObject* o : root->Tree()) o->persistent_ = true;
}

void Engine::ApplyDestructions() {
  // The queue is taken over first, since OnDestroy hooks may queue more objects; those wait for
  // the next call. If a parent and its child are both queued, whichever is left after the first
  // destruction is skipped.
  auto pending = std::move(pendingDestroy_);
  pendingDestroy_.clear();
  for (auto& weak : pending)
    if (auto o = weak.lock(); o && !o->destroyed_) DestroyTree(*o);
}

// --- Scenes -------------------------------------------------------------------------------------

bool Engine::HasScene(const std::string& name) const { return services_.scenes->Get(name) != nullptr; }

// Only notes the request, which Step carries out at its end. Of several calls in one frame the
// last known name wins, and an unknown name leaves an earlier request in place.
void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log().Warn("Unknown scene: " + name);
    return;
  }
  pendingScene_ = name;
}

namespace {

// A scene's data: an empty object for a scene built from code alone, nullopt (a data error) when
// its file is missing, unreadable, not JSON or not a JSON object.
std::optional<nlohmann::json> ReadSceneData(const std::filesystem::path& dataDir, const SceneEntry& entry,
                                            DataErrors& errors) {
  if (entry.file.empty()) return nlohmann::json::object();
  const std::string path = (dataDir / "scenes" / entry.file).string();
  // ReadJsonFile gives an empty object on failure, which looks just like a valid empty file. A
  // grown error count is what tells the two apart.
  const size_t before = errors.all().size();
  nlohmann::json data = ReadJsonFile(path, &errors);
  if (errors.all().size() != before) return std::nullopt;
  if (!data.is_object()) {
    errors.Add({path, "", "", "not a JSON object"});
    return std::nullopt;
  }
  return data;
}

}  // namespace

// A scene whose file cannot be used, or whose data fail the scene's check, is not opened: the
// scene that runs stays, rather than an empty one or one without its machine or the profile.
bool Engine::LoadSceneNow(const std::string& name) {
  const SceneEntry* entry = services_.scenes->Get(name);
  if (!entry) {
    log().Warn("Unknown scene: " + name);
    return false;
  }
  DataErrors& errors = process().Get<DataErrors>();
  errors.AttachLog(&log());
  std::optional<nlohmann::json> data = ReadSceneData(config_.dataDir, *entry, errors);
  if (!data) {
    log().Error("Scene " + name + " not opened: its data file cannot be used");
    return false;
  }
  // The check runs while the old scene is still whole, so refusing the data here costs nothing;
  // from the destructions below there is no way back.
  if (entry->check && !entry->check(*this, *data)) {
    log().Error("Scene " + name + " not opened: its data cannot be played (see the data errors)");
    return false;
  }
  // Queued destroys first (a persistent object queued this frame goes too), then the scene, then
  // whatever the scene's OnDestroy hooks queued: none is dropped.
  ApplyDestructions();
  std::vector<std::shared_ptr<GameObject>> roots;
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && !o->parent_ && !o->persistent_) roots.push_back(o);
  // Roots were collected as shared pointers beforehand, because DestroyTree empties slots in
  // objects_ and its hooks may change the list. Children go with their roots.
  for (auto& root : roots) DestroyTree(*root);
  while (!pendingDestroy_.empty()) ApplyDestructions();
  pointerDownObject_ = nullptr;

  sceneName_ = name;
  // Opened before the build and closed on return, so creation hooks run once the scene is
  // complete. They also run when the build throws: the error is logged and the objects made so far
  // stay.
  BuildScope scope(*this);
  try {
    entry->build(*this, *data);
  } catch (const std::exception& e) {
    ReportError("scene " + name, e);
  }
  return true;
}

void Engine::ApplySceneLoad() {
  if (!pendingScene_) return;
  // The request is copied and cleared before loading, so a LoadScene call from one of the new
  // scene's creation hooks is kept for the end of the next step.
  const std::string name = *pendingScene_;
  pendingScene_.reset();
  LoadSceneNow(name);
}

// --- Frame loop ---------------------------------------------------------------------------------

namespace {

// A component pass that can tell beforehand which components it has nothing to do for.
template <typename Fn>
bool PassesOver(const Fn& fn, const Component& c) {
  if constexpr (requires { fn.PassesOver(c); }) return fn.PassesOver(c);
  else return false;
}

}  // namespace

// Calls fn on the created components of active objects, skipping disabled ones unless
// includeDisabled is set. The counts are taken up front, so objects or components appended during
// the pass wait for the next one. Passes can nest, and iterating_ counts them.
template <typename Fn>
void Engine::ForEachActiveComponent(Fn&& fn, bool includeDisabled) {
  ++iterating_;
  const size_t count = objects_.size();
  for (size_t i = 0; i < count && i < objects_.size(); ++i) {
    const GameObject* peekObject = objects_[i].get();
    if (!peekObject || peekObject->destroyed_ || !peekObject->ActiveInHierarchy()) continue;
    std::shared_ptr<GameObject> object;  // held from the first component the pass calls
    const size_t components = peekObject->components_.size();
    for (size_t k = 0; k < components && k < peekObject->components_.size(); ++k) {
      // Components with nothing to do are passed over before they are held.
      const Component& peek = *peekObject->components_[k];
      if (!peek.created_ || (!includeDisabled && !peek.enabled) || PassesOver(fn, peek)) continue;
      // From here on the shared pointers keep object and component alive even if the hook destroys
      // them. Taking them only for components that will be called spares the reference counting
      // for the rest.
      if (!object) object = objects_[i];
      std::shared_ptr<Component> c = object->components_[k];
      // An earlier component of the same object may have hidden or destroyed it, in which case the
      // remaining ones are not called.
      if (object->destroyed_ || !object->ActiveInHierarchy()) break;
      // A hook may start another pass, for example through Pause, so the previous value is put
      // back afterwards. DestroyImmediate relies on running_ to recognise the component in
      // progress.
      Component* previous = running_;
      running_ = c.get();
      try {
        fn(*c);
      } catch (const std::exception& e) {
        ReportError(c->TypeName(), e);
      }
      running_ = previous;
    }
  }
  --iterating_;
  if (!iterating_) Compact();
}

void Engine::RunFirstActivations() {
  // Components that have started are passed over before they are held.
  struct FirstActivation {
    bool PassesOver(const Component& c) const { return c.started_; }
    void operator()(Component& c) const {
      if (c.started_) return;
      // Set before the hook, so one that throws is not repeated every frame. The task it returns
      // becomes a sequence, which RunSequences steps later.
      c.started_ = true;
      Task task = c.OnFirstActivation();
      c.StartSequence(std::move(task));
    }
  };
  ForEachActiveComponent(FirstActivation{});
}

void Engine::RunFrameHooks() {
  struct FrameHook {
    bool PassesOver(const Component& c) const { return !c.framesHooked_; }
    void operator()(Component& c) const { c.OnFrame(); }
  };
  ForEachActiveComponent(FrameHook{});
}

void Engine::RunSequences() {
  // One context is taken for the whole pass, so all sequences stepped in it see the same frame
  // data.
  const FrameContext ctx = frameContext();
  // Sequences keep running on hidden or disabled objects only if they were started there; the
  // engine steps every live component's sequences.
  ++iterating_;
  const size_t count = objects_.size();
  for (size_t i = 0; i < count && i < objects_.size(); ++i) {
    const GameObject* peekObject = objects_[i].get();
    if (!peekObject || peekObject->destroyed_) continue;
    std::shared_ptr<GameObject> object;  // held from the first component with sequences
    // Unlike in ForEachActiveComponent, the component count is read anew each time round, so a
    // component added here by a sequence can still have its turn in this pass.
    for (size_t k = 0; k < peekObject->components_.size(); ++k) {
      if (peekObject->components_[k]->sequences_.empty()) continue;
      if (!object) object = objects_[i];
      std::shared_ptr<Component> c = object->components_[k];
      Component* previous = running_;
      running_ = c.get();
      try {
        c->StepSequences(ctx);
      } catch (const std::exception& e) {
        ReportError(std::string(c->TypeName()) + " sequence", e);
      }
      running_ = previous;
      if (object->destroyed_) break;
    }
  }
  --iterating_;
  if (!iterating_) Compact();
}

void Engine::RunGuiPass() {
  Gui* g = services_.gui;
  if (!g) return;
  const Input& in = input_;
  g->BeginPass(config_.screenSize, GuiPointer{in.PointerPosition(), in.PointerHeld()}, config_.step);
  struct GuiHook {
    Gui* gui;
    bool PassesOver(const Component& c) const { return !c.guiHooked_; }
    void operator()(Component& c) const { c.OnGui(*gui); }
  };
  ForEachActiveComponent(GuiHook{g});
  g->EndPass();
}

void Engine::DeliverPointerHooks() {
  const bool pressed = input_.PointerPressedThisFrame();
  const bool released = input_.PointerReleasedThisFrame();
  if (!pressed && !released) return;
  // The press goes to the nearest collider under the pointer, and that object is remembered. The
  // release goes to the same object wherever the pointer is by then. If both fall in one frame,
  // the press is delivered first.
  if (pressed) {
    pointerDownObject_ = nullptr;
    if (Camera* cam = MainCamera()) {
      if (auto hit = Raycast(cam->ScreenPointToRay(input_.PointerPosition()), cam->farClip))
        pointerDownObject_ = hit->object;
    }
    if (pointerDownObject_)
      for (const auto& c : std::vector(pointerDownObject_->components_))
        if (c->enabled && c->created_) c->OnPointerPress();
  }
  if (released && pointerDownObject_) {
    GameObject* target = pointerDownObject_;
    pointerDownObject_ = nullptr;
    for (const auto& c : std::vector(target->components_))
      if (c->enabled && c->created_) c->OnPointerRelease();
  }
}

void Engine::Step() {
  ++frame_;
  time_ += config_.step;
  input_.BeginFrame();
  services_.web->Poll();
  if (!subsystemsSorted_) {
    // The sort is stable, so subsystems with equal order() keep the order in which they were
    // added.
    std::stable_sort(subsystems_.begin(), subsystems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
    subsystemsSorted_ = true;
  }
  // By index: a contact hook may make the first use of another subsystem.
  for (size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->PhysicsStep(config_.step);
  DeliverPointerHooks();
  RunFirstActivations();
  RunFrameHooks();
  RunSequences();
  RunGuiPass();
  // Destructions come after all passes, so an object destroyed with Destroy still takes part in
  // the rest of its last frame. The scene change follows, when no pass is running.
  ApplyDestructions();
  ApplySceneLoad();
}

void Engine::Pause(bool paused) {
  paused_ = paused;
  // Disabled components are told as well, but those on hidden objects are not.
  ForEachActiveComponent([paused](Component& c) { c.OnPause(paused); }, true);
}

void Engine::Quit() {
  // Components get OnQuit before the application is asked to quit, so they can still use the
  // engine's services.
  ForEachActiveComponent([](Component& c) { c.OnQuit(); }, true);
  services_.app->Quit();
}

bool Engine::quitRequested() const { return services_.app->quitRequested(); }

// --- Queries ------------------------------------------------------------------------------------

std::optional<RayHit> Engine::Raycast(const Ray& ray, float maxDistance) const {
  std::optional<RayHit> best;
  for (const auto& o : objects_) {
    if (!o || o->destroyed_ || !o->ActiveInHierarchy()) continue;
    for (const auto& c : o->components_) {
      auto* collider = dynamic_cast<Collider3D*>(c.get());
      if (!collider || !collider->enabled) continue;
      Vec3 normal;
      auto t = collider->Intersect(ray, &normal);
      // Keeps the nearest hit. With distances 5, 3 and 3 the first 3 replaces the 5, and the
      // second is dropped because a tie favours the earlier collider. A hit exactly at maxDistance
      // counts.
      if (!t || *t > maxDistance || (best && *t >= best->distance)) continue;
      best = RayHit{o.get(), ray.origin + ray.direction * *t, normal, *t};
    }
  }
  return best;
}

Camera* Engine::MainCamera() const {
  Camera* first = nullptr;
  for (const auto& o : objects_) {
    if (!o || o->destroyed_ || !o->ActiveInHierarchy()) continue;
    auto* cam = o->GetComponent<Camera>();
    if (!cam || !cam->enabled) continue;
    // A camera on an object with this tag wins wherever it stands in the list; otherwise the first
    // enabled camera on an active object is used, or null if there is none.
    if (o->tag_ == "MainCamera") return cam;
    if (!first) first = cam;
  }
  return first;
}

void Engine::ReportError(const std::string& where, const std::exception& e) {
  log().Error("error in " + where + ": " + e.what());
}

}  // namespace sv
