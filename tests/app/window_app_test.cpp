#include "app/window_app.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "offscreen_support.h"
#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "support/engine_world.h"

namespace sv {
namespace {

// Remembers the lifecycle hooks the engine delivers.
class Listener final : public Component {
  SV_COMPONENT(Listener)
 public:
  void OnPause(bool paused) override { pauses.push_back(paused); }
  void OnQuit() override { ++quits; }
  // Keeps the arguments in the order of delivery, so repeated or swapped calls show up in a
  // comparison.
  std::vector<bool> pauses;
  int quits = 0;
};

// A game of one camera that pushes window events at chosen steps and stops after `lastStep`.
class ScriptedHost final : public WindowHost {
 public:
  ScriptedHost(const std::filesystem::path& art, int lastStep) : art_(art), lastStep_(lastStep) {
    world_.services.gui = &gui_;
    engine_ = &world_.engine();
    GameObject& eye = engine_->CreateObject("Main Camera");
    eye.SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    listener = &eye.AddComponent<Listener>();
  }
  Engine& engine() override { return *engine_; }
  Gui* gui() override { return &gui_; }
  void Step() override {
    engine_->Step();
    ++steps;
    if (auto it = atStep.find(steps); it != atStep.end()) it->second();
  }
  ArtSource art() const override { return {art_, {}}; }
  bool WantsQuit() const override { return engine_->quitRequested() || steps >= lastStep_; }

  std::map<int, std::function<void()>> atStep;
  Listener* listener = nullptr;
  int steps = 0;

 private:
  std::filesystem::path art_;
  int lastStep_;
  Gui gui_;
  test::EngineWorld world_{test::EngineWorld::Setup{.gameData = false}};  // torn down before the GUI
  Engine* engine_ = nullptr;
};

// SDL copies the event into its queue, so passing the address of a local is fine. A result of 1
// means it was queued; 0 means it was filtered out and a negative value is an error.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  Push(e);
}

void PushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  Push(e);
}

class WindowAppTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::StartOffscreenSdl(); }
  testing::TempFolder art_;
};

TEST_F(WindowAppTest, StepsWithRealTimeAndFeedsPointerBackAndOverlay) {
  // Events pushed at step 2 reach the game when the window next reads its events: at the start of
  // the next render, which on a busy machine may come several steps later (up to
  // kMaxStepsPerRender steps run between two renders). So every later step is watched.
  ScriptedHost host(art_.path(), 4 + 2 * kMaxStepsPerRender);
  bool held = false, back = false;
  Vec2 at;
  int overlayVertices = 0;
  host.atStep[2] = [] {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 120;
    e.button.y = 300;
    Push(e);
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_F1);
  };
  for (int step = 3; step <= 4 + 2 * kMaxStepsPerRender; ++step)
    host.atStep[step] = [&] {
      const Input& input = host.engine().input();
      if (input.PointerHeld() && !held) {
        held = true;
        at = input.PointerPosition();
      }
      back = back || input.BackPressedThisFrame();
      const ImDrawData* data = host.gui()->DrawData();
      overlayVertices = std::max(overlayVertices, data ? data->TotalVtxCount : 0);
    };
  EXPECT_EQ(RunWindow(host), 0);
  EXPECT_EQ(host.steps, 4 + 2 * kMaxStepsPerRender);
  EXPECT_EQ(host.engine().screenSize(), (Vec2{480, 800})) << "the window's pixel size";
  EXPECT_TRUE(held);
  EXPECT_EQ(at, (Vec2{120, 300}));
  EXPECT_TRUE(back);
  EXPECT_GT(overlayVertices, 0) << "F1 showed the developer overlay";
  EXPECT_TRUE(host.listener->pauses.empty());
}

TEST_F(WindowAppTest, PausesOnceResumesOnceAndQuitsWhenClosed) {
  ScriptedHost host(art_.path(), 1000);
  host.atStep[3] = [] {
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  };
  host.atStep[5] = [] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); };
  EXPECT_EQ(RunWindow(host), 0);
  EXPECT_EQ(host.listener->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(host.listener->quits, 1);
  // The close is read at the next render: no step after the steps left in the render it came in.
  EXPECT_GE(host.steps, 5);
  EXPECT_LT(host.steps, 5 + kMaxStepsPerRender) << "closing stops the loop at the next reading of events";
}

}  // namespace
}  // namespace sv
