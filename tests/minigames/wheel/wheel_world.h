#pragma once
// The fortune wheel's scene "demo" in a headless game (in-memory store, recording audio sink,
// the player's folder in a temp folder, the wall clock moved by hand). Helpers run frames, end
// turns and read what the scene shows.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "minigames/wheel/spin_turn_timer.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "minigames/wheel/ui_manager.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "profile/bonus_holders.h"

namespace sv::test {

class WheelUserDir {
 public:
  WheelUserDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starvault-wheel-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~WheelUserDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class WheelWorld {
 public:
  explicit WheelWorld(uint64_t seed = 1) : app_(Options(seed, dir_.path(), &audio_)) {}

  // Loads the scene and runs its first frame (first activations).
  void Start() {
    engine().LoadSceneNow("demo");
    app_.Step();
  }
  Engine& engine() { return app_.engine(); }
  GameApp& app() { return app_; }
  RecordingAudioSink& audio() { return audio_; }
  SpinWheel& wheel() { return *SpinWheel::Instance(engine()); }
  UIManager& manager() { return *UIManager::Instance(engine()); }
  const SpinWheelSetup& setup() { return SpinWheelSetup::Instance(engine()); }
  float holder() { return WheelScore::coins(engine()); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app_.Step();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  // Runs until the turn under way has ended; returns the frames it took.
  int FinishTurn() {
    int frames = 0;
    while (wheel().spinning && frames < 60 * 30) {
      app_.Step();
      ++frames;
    }
    return frames;
  }
  void MoveClock(double seconds) { app_.manualClock()->Advance(seconds); }

  GameObject* Object(const std::string& name) { return engine().FindIncludingHidden(name); }
  bool Shown(const std::string& name) {
    GameObject* o = Object(name);
    return o && o->ActiveInHierarchy();
  }
  std::string TextOf(const std::string& name) {
    GameObject* o = Object(name);
    return o && o->GetComponent<TextMesh>() ? o->GetComponent<TextMesh>()->text : "<none>";
  }
  bool Interactable(const std::string& name) {
    GameObject* o = Object(name);
    return o && o->GetComponent<UiButton>() && o->GetComponent<UiButton>()->interactable;
  }
  // A pointer press and release over the object through the scene's camera.
  void Press(const std::string& name) {
    GameObject* object = Object(name);
    ASSERT_NE(object, nullptr) << name;
    const Vec3 screen = engine().MainCamera()->WorldToScreenPoint(object->position());
    engine().input().QueuePointerDown({screen.x, screen.y});
    Frames(1);
    engine().input().QueuePointerUp({screen.x, screen.y});
    Frames(1);
  }
  int PlayCount(const std::string& clip) const {
    int count = 0;
    for (const auto& e : audio_.events)
      if (e.kind == "play" && e.clip == clip) ++count;
    return count;
  }
  bool Logged(const std::string& line) {
    const auto& lines = app_.log().History();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  static AppOptions Options(uint64_t seed, const std::filesystem::path& userDir, AudioSink* audio) {
    AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.userDir = userDir;
    options.memoryStore = true;
    options.echoLog = false;
    options.audio = audio;
    return options;
  }

  WheelUserDir dir_;
  RecordingAudioSink audio_;
  GameApp app_;
};

}  // namespace sv::test
