// The object model and the frame loop: lifecycle order, find rules, clones, persistence, scenes.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/collider3d.h"
#include "platform/data_reader.h"
#include "platform/rendering.h"
#include "platform/scene_registry.h"

namespace sv {
namespace {

// Records every hook it hears in a shared journal.
class Recorder final : public Component {
  SV_COMPONENT(Recorder)
 public:
  // The journal is borrowed, not copied, so several recorders can write into one list and a test
  // can check the order of hooks across objects. The label tells their entries apart.
  explicit Recorder(std::vector<std::string>* journal, std::string label = "r") : journal_(journal), label_(std::move(label)) {}
  void OnCreate() override { Note("create"); }
  // Runs up to the co_await on first activation and gives control back to the engine there. The
  // rest follows in the next frame, after that frame's OnFrame, which is why the lifecycle test
  // expects "r:first-resumed" behind the second "r:frame".
  Task OnFirstActivation() override {
    Note("first");
    co_await NextFrame();
    Note("first-resumed");
  }
  void OnFrame() override { Note("frame"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  void OnMessage(const std::string& m) override { Note("message " + m); }
  void OnDestroy() override { Note("destroy"); }
  void OnPointerPress() override { Note("press"); }
  void OnPointerRelease() override { Note("release"); }
  void Note(const std::string& what) { journal_->push_back(label_ + ":" + what); }

 private:
  std::vector<std::string>* journal_;
  std::string label_;
};

struct EngineFixture : ::testing::Test {
  // Declared before the engine so that it is destroyed after it: the engine is handed a pointer to
  // this registry, not a copy.
  SceneRegistry scenes;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> journal;
  void SetUp() override { Make(); }
  // Also called in the middle of a test to start over. It replaces the engine, while the
  // registered scenes and the journal belong to the fixture and carry over.
  void Make() {
    EngineServices services;
    services.scenes = &scenes;
    engine = std::make_unique<Engine>(EngineConfig{}, services);
    // With the echo off, log lines are still kept for TakeRecent, which the unknown scene test
    // reads.
    engine->log().SetEcho(false);
  }
};

TEST_F(EngineFixture, LifecycleHooksRunInOrder) {
  GameObject& o = engine->CreateObject("A");
  o.AddComponent<Recorder>(&journal);
  engine->Step();
  engine->Step();
  engine->Pause(true);
  engine->Pause(false);
  o.SendMessage("Ping");
  engine->Quit();
  // Only queues the destroy, so the object still takes part in the next Step: its last "r:frame"
  // comes before "r:destroy". That frame also shows that Quit tells the components but does not
  // stop Step from working.
  engine->Destroy(o);
  engine->Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"r:create", "r:first", "r:frame", "r:frame", "r:first-resumed",
                                               "r:pause", "r:resume", "r:message Ping", "r:quit", "r:frame", "r:destroy"}));
}

TEST_F(EngineFixture, CreationWaitsForTheBuildScopeAndForActivation) {
  {
    // Holds back OnCreate for what is built inside the inner braces, so objects can be fully set
    // up first. Leaving the braces destroys the scope and releases the waiting hooks.
    Engine::BuildScope scope(*engine);
    GameObject& o = engine->CreateObject("A");
    o.AddComponent<Recorder>(&journal, "a");
    GameObject& hidden = engine->CreateObject("H");
    hidden.AddComponent<Recorder>(&journal, "h");
    // Hidden before the scope ends, so "h" is passed over when the waiting creations run, and its
    // OnCreate stays due until the object is activated.
    hidden.SetActive(false);
    EXPECT_TRUE(journal.empty()) << "creation must wait until the scope ends";
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create"}));
  // Find would skip the hidden object, hence the lookup that includes hidden ones. SetActive runs
  // the overdue OnCreate before it returns, with no Step in between.
  engine->FindIncludingHidden("H")->SetActive(true);
  EXPECT_EQ(journal.back(), "h:create");
}

TEST_F(EngineFixture, FindRules) {
  GameObject& a = engine->CreateObject("Shared");
  a.SetTag("Player");
  GameObject& b = engine->CreateObject("Shared");
  GameObject& parent = engine->CreateObject("Parent");
  GameObject& child = engine->CreateObject("Child");
  // The child's own active flag is not touched in this test. It drops out of Find later purely
  // because its parent is hidden.
  child.SetParent(&parent);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<GameObject*()> find;
    GameObject* expected;
  };
  // The rows run in order on the same objects and their changes add up. Once the third row hides
  // a, it stays hidden, so the next row needs no change of its own to find nobody tagged "Player",
  // and Find("Shared") moves on from a to b.
  const std::vector<Case> cases = {
      {"first of two by name", [] {}, [&] { return engine->Find("Shared"); }, &a},
      {"by tag", [] {}, [&] { return engine->FindWithTag("Player"); }, &a},
      {"hidden object is not found", [&] { a.SetActive(false); }, [&] { return engine->Find("Shared"); }, &b},
      {"hidden tag is not found", [] {}, [&] { return engine->FindWithTag("Player"); }, nullptr},
      {"child of hidden parent is not found", [&] { parent.SetActive(false); }, [&] { return engine->Find("Child"); }, nullptr},
      {"hidden ones are found for tools", [] {}, [&] { return engine->FindIncludingHidden("Child"); }, &child},
      {"unknown name", [] {}, [&] { return engine->Find("Nope"); }, nullptr},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(c.find(), c.expected) << c.what;
  }
}

TEST_F(EngineFixture, TemplatesMakeClonesNamedAfterThem) {
  // A template is a name and a function that builds the tree and returns its root. Instantiate
  // renames that root, so the name given inside the function is lost, while children keep theirs.
  ObjectTemplate t{"UserData", [](Engine& e) -> GameObject& {
                     GameObject& root = e.CreateObject("ignored");
                     GameObject& kid = e.CreateObject("Display");
                     kid.SetParent(&root, false);
                     return root;
                   }};
  GameObject& copy = engine->Instantiate(t, {1, 2, 3});
  EXPECT_EQ(copy.name(), "UserData(Clone)");
  EXPECT_EQ(copy.position(), (Vec3{1, 2, 3}));
  ASSERT_EQ(copy.children().size(), 1u);
  EXPECT_EQ(copy.children()[0]->name(), "Display");
  // A second clone gets the same name with no counter added, so names do not tell clones apart.
  EXPECT_EQ(engine->Instantiate(t).name(), "UserData(Clone)");
}

TEST_F(EngineFixture, DestroyIsQueuedUntilTheEndOfTheFrame) {
  GameObject& o = engine->CreateObject("Doomed");
  auto& r = o.AddComponent<Recorder>(&journal);
  // A Ref can be asked whether its target still exists. The plain references o and r cannot, so
  // after the Step below the test looks at the component through the Ref alone.
  Ref<Recorder> ref = r.RefTo(&r);
  engine->Destroy(o);
  EXPECT_NE(engine->Find("Doomed"), nullptr) << "still there within the frame";
  engine->Step();
  EXPECT_EQ(engine->Find("Doomed"), nullptr);
  EXPECT_FALSE(ref) << "references empty once destroyed";
  EXPECT_EQ(journal.back(), "r:destroy");
}

TEST_F(EngineFixture, DestroyImmediateTakesTheWholeTree) {
  GameObject& parent = engine->CreateObject("Reel 0");
  GameObject& child = engine->CreateObject("Slot 0");
  child.SetParent(&parent);
  // Taken before the destroy, because the child goes with its parent and the plain reference is of
  // no use afterwards. No Step is needed: both objects are gone when DestroyImmediate returns.
  Ref<GameObject> childRef = child.ref();
  engine->DestroyImmediate(parent);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(engine->Objects().size(), 0u);
}

TEST_F(EngineFixture, PersistentObjectsSurviveSceneLoads) {
  scenes.Add({"One", "", [](Engine& e, const nlohmann::json&) { e.CreateObject("FromOne"); }});
  scenes.Add({"Two", "", [](Engine& e, const nlohmann::json&) { e.CreateObject("FromTwo"); }});
  ASSERT_TRUE(engine->LoadSceneNow("One"));
  // Created while "One" is running, so it would go with that scene if it were not marked. The mark
  // is set through the kid below and climbs to this root, which is why both survive.
  GameObject& keep = engine->CreateObject("Profile");
  GameObject& kid = engine->CreateObject("Kid");
  kid.SetParent(&keep);
  engine->MarkPersistent(kid);  // marks the whole root's tree
  engine->LoadScene("Two");
  EXPECT_EQ(engine->sceneName(), "One") << "a load waits for the end of the frame";
  // The load is carried out in this Step: the objects of "One" go, the builder of "Two" runs, and
  // the marked tree is left in place.
  engine->Step();
  EXPECT_EQ(engine->sceneName(), "Two");
  EXPECT_EQ(engine->Find("FromOne"), nullptr);
  EXPECT_NE(engine->Find("FromTwo"), nullptr);
  EXPECT_NE(engine->Find("Profile"), nullptr);
  EXPECT_NE(engine->Find("Kid"), nullptr);
}

// On destroy, queues the destroy of another object.
class DestroysOnDestroy final : public Component {
  SV_COMPONENT(DestroysOnDestroy)
 public:
  explicit DestroysOnDestroy(Ref<GameObject> other) : other_(std::move(other)) {}
  void OnDestroy() override {
    // The other object may already be gone by the time this hook runs, so the Ref is tested before
    // it is followed. The destroy is queued from inside a teardown, which is the case the next
    // test is about.
    if (other_) engine().Destroy(*other_);
  }

 private:
  Ref<GameObject> other_;
};

TEST_F(EngineFixture, ASceneLoadCarriesOutEveryDestroyQueuedBeforeOrDuringIt) {
  scenes.Add({"One", "", [](Engine& e, const nlohmann::json&) { e.CreateObject("FromOne"); }});
  scenes.Add({"Two", "", [](Engine& e, const nlohmann::json&) { e.CreateObject("FromTwo"); }});
  // The two flags give four combinations: the load happens at once or at the end of a frame, and
  // the destroy is queued before the load or in the middle of it.
  struct Case {
    const char* name;
    bool loadNow;              // LoadSceneNow instead of LoadScene + Step
    bool queuedByTheOldScene;  // queued by an OnDestroy of the old scene, else before the load
  };
  const Case cases[] = {{"queued in the frame of a load", false, false},
                        {"queued before a load now", true, false},
                        {"queued while the old scene goes", false, true},
                        {"queued while the old scene goes, load now", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine for each row, so no object or queued destroy passes from one row to the next.
    // The scenes registered above stay usable, as the registry is not replaced.
    Make();
    ASSERT_TRUE(engine->LoadSceneNow("One"));
    GameObject& profile = engine->CreateObject("Profile");
    // A persistent object outlives a scene load, so if it is missing afterwards, the queued
    // destroy must have removed it and not the change of scene.
    engine->MarkPersistent(profile);
    // The load tears down "FromOne", whose OnDestroy then queues the destroy of the profile while
    // the load is still under way.
    if (c.queuedByTheOldScene) engine->Find("FromOne")->AddComponent<DestroysOnDestroy>(profile.ref());
    else engine->Destroy(profile);
    if (c.loadNow) {
      engine->LoadSceneNow("Two");
    } else {
      engine->LoadScene("Two");
      engine->Step();
    }
    EXPECT_EQ(engine->sceneName(), "Two");
    EXPECT_EQ(engine->Find("Profile"), nullptr) << "the destroy was carried out";
    EXPECT_NE(engine->Find("FromTwo"), nullptr);
    // One more frame would carry out a destroy left over in the queue, so this shows that nothing
    // left there hits the new scene.
    engine->Step();
    EXPECT_NE(engine->Find("FromTwo"), nullptr) << "the new scene is untouched";
  }
}

TEST_F(EngineFixture, UnknownScenesAreLoggedAndIgnored) {
  scenes.Add({"One", "", [](Engine& e, const nlohmann::json&) { e.CreateObject("FromOne"); }});
  engine->LoadSceneNow("One");
  // Drops the lines logged so far, so that lines[0] below is the first one caused by the unknown
  // scene.
  engine->log().TakeRecent();
  engine->LoadScene("Nowhere");
  engine->Step();
  EXPECT_EQ(engine->sceneName(), "One");
  EXPECT_NE(engine->Find("FromOne"), nullptr);
  const auto lines = engine->log().TakeRecent();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Unknown scene: Nowhere");
}

TEST_F(EngineFixture, BroadcastReachesTheTreeButNotHiddenParts) {
  GameObject& root = engine->CreateObject("Root");
  root.AddComponent<Recorder>(&journal, "root");
  GameObject& shown = engine->CreateObject("Shown");
  shown.SetParent(&root);
  shown.AddComponent<Recorder>(&journal, "shown");
  GameObject& hidden = engine->CreateObject("Hidden");
  hidden.SetParent(&root);
  hidden.AddComponent<Recorder>(&journal, "hidden");
  hidden.SetActive(false);
  // Removes the entries made while building, leaving just what the broadcast causes. The root
  // hears it before its child.
  journal.clear();
  root.BroadcastMessage("Hello");
  EXPECT_EQ(journal, (std::vector<std::string>{"root:message Hello", "shown:message Hello"}));
}

TEST_F(EngineFixture, TransformsComposeThroughParents) {
  GameObject& parent = engine->CreateObject("P");
  parent.transform.localPosition = {10, 0, 0};
  parent.transform.localScale = {2, 2, 1};
  GameObject& child = engine->CreateObject("C");
  child.SetParent(&parent, false);
  child.transform.localPosition = {1, 1, 0};
  // The parent's scale applies before its offset: x = 10 + 2 * 1 = 12, y = 0 + 2 * 1 = 2, z = 0 +
  // 1 * 0 = 0.
  EXPECT_EQ(child.position(), (Vec3{12, 2, 0}));
  child.SetParent(nullptr, true);
  EXPECT_EQ(child.position(), (Vec3{12, 2, 0})) << "keeping the world position";
  // Keeping the world position means solving for the local one: x = (12 - 10) / 2 = 1 and y = (2 -
  // 0) / 2 = 1, back where the child began.
  child.SetParent(&parent, true);
  EXPECT_EQ(child.transform.localPosition, (Vec3{1, 1, 0}));
}

TEST_F(EngineFixture, PointerPressAndReleaseReachTheObjectUnderThePointer) {
  GameObject& cam = engine->CreateObject("Cam");
  cam.SetTag("MainCamera");
  cam.transform.localPosition = {0, 0, -10};
  auto& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 5;
  camera.aspect = 0.6f;
  GameObject& button = engine->CreateObject("Button");
  button.transform.localPosition = {1, 1, 0};
  button.AddComponent<BoxCollider>();
  button.AddComponent<Recorder>(&journal);
  engine->Step();
  journal.clear();
  // Taken from the same camera, so the pointer lands on the button's position without the test
  // knowing the screen size.
  const Vec3 screen = camera.WorldToScreenPoint({1, 1, 0});
  engine->input().QueuePointerDown({screen.x, screen.y});
  engine->input().QueuePointerUp({screen.x, screen.y});
  // Press and release are queued together, and two frames are given for them to arrive. Frame
  // entries land in between, so the loop below keeps just the pointer ones.
  engine->Step();
  engine->Step();
  std::vector<std::string> pointer;
  for (const auto& j : journal)
    if (j == "r:press" || j == "r:release") pointer.push_back(j);
  EXPECT_EQ(pointer, (std::vector<std::string>{"r:press", "r:release"}));
}

TEST_F(EngineFixture, ProcessStateIsPerEngine) {
  struct Holder {
    float coins = 0;
  };
  // Process state is looked up by type and made with its defaults on first use. Get returns the
  // stored object itself, so the write is seen by the next Get.
  engine->process().Get<Holder>().coins = 250;
  EXPECT_EQ(engine->process().Get<Holder>().coins, 250);
  Make();
  EXPECT_EQ(engine->process().Get<Holder>().coins, 0) << "a new engine starts fresh";
}

TEST(EngineScenes, ASceneWhoseFileCannotBeUsedIsNotOpenedAndTheRunningOneStays) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time from sharing, or deleting, each other's
  // directory.
  const fs::path dir = fs::temp_directory_path() / ("starvault-scenes-" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before an engine reads it.
  std::ofstream(dir / "scenes" / "good.json") << "{\"objects\": []}";
  std::ofstream(dir / "scenes" / "garbage.json") << "garbage";
  // The limit is 64 levels, so the 65th bracket, at column 65, is refused and the other 199,935
  // opening ones do not matter.
  std::ofstream(dir / "scenes" / "deep.json") << std::string(200000, '[') + std::string(200000, ']');
  // Valid JSON, but an array at the top where a scene must be an object, so this gets past the
  // parser and fails the later check.
  std::ofstream(dir / "scenes" / "list.json") << "[1, 2]";
  struct Case {
    const char* file;
    const char* problem;
  };
  const Case cases[] = {{"missing.json", "file missing or unreadable"},
                        {"garbage.json",
                         "not valid JSON: line 1, column 1: syntax error while parsing value - invalid literal; last "
                         "read: 'g'"},
                        {"deep.json", "not valid JSON: line 1, column 65: nested deeper than 64 levels"},
                        {"list.json", "not a JSON object"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    SceneRegistry scenes;
    // Both scenes build an object of the same name, so it takes sceneName to tell which of them is
    // open.
    auto build = [](Engine& engine, const nlohmann::json&) { engine.CreateObject("Built"); };
    scenes.Add({"Good", "good.json", build});
    scenes.Add({"Broken", c.file, build});
    EngineServices services;
    services.scenes = &scenes;
    EngineConfig config;
    config.dataDir = dir;
    Engine engine(config, services);
    engine.log().SetEcho(false);
    ASSERT_TRUE(engine.LoadSceneNow("Good"));
    EXPECT_FALSE(engine.LoadSceneNow("Broken"));
    EXPECT_EQ(engine.sceneName(), "Good");
    EXPECT_NE(engine.Find("Built"), nullptr) << "the running scene was kept";
    // Data errors live in the engine's process state, and each row has its own engine. A count of
    // one therefore means that the good file added none and the broken one was reported once.
    const auto& errors = engine.process().Get<DataErrors>().all();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), (dir / "scenes" / c.file).string() + ": " + c.problem);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sv
