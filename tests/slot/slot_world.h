#pragma once
// The slot scene "Reelhaven" in a headless game (in-memory store, recording audio sink, the
// player's folder in a temp folder). Helpers run frames, force faces, press buttons through the
// real pointer path and read the log and the sounds.
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game_app.h"
#include "platform/data_reader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/rendering.h"
#include "platform/scene_builder.h"
#include "profile/user_data.h"
#include "slot/forced_face.h"
#include "slot/ridod_ezora.h"
#include "slot/slot_types.h"

namespace sv::test {

inline std::filesystem::path GameDataDir() { return STARVAULT_DATA_DIR; }

// A fresh folder under the system temp folder for the player's data, removed at the end.
class TempUserDir {
 public:
  TempUserDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starvault-slot-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempUserDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class SlotWorld {
 public:
  explicit SlotWorld(uint64_t seed = 1) : app_(Options(seed, userDir_.path(), &audio_)) {}

  // Loads the scene (creation runs); the first frame has not run yet.
  RidodEzora& Load() {
    engine().LoadSceneNow("Reelhaven");
    return slot();
  }
  // Loads the scene and runs its first frame (first activations).
  RidodEzora& Start() {
    Load();
    app_.Step();
    return slot();
  }

  RidodEzora& slot() { return *engine().Find("SlotCamera")->GetComponent<RidodEzora>(); }
  UserData& profile() { return *FindProfile(engine()); }
  Engine& engine() { return app_.engine(); }
  GameApp& app() { return app_; }
  RecordingAudioSink& audio() { return audio_; }
  Log& log() { return app_.log(); }
  const DataErrors& dataErrors() { return EngineDataErrors(engine()); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) app_.Step();
  }
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  // Runs frames until `done` holds (at most `limit` frames); returns the frames run.
  template <typename Done>
  int FramesUntil(Done done, int limit = 60 * 30) {
    int frames = 0;
    while (!done() && frames < limit) {
      app_.Step();
      ++frames;
    }
    return frames;
  }

  void ForceFace(std::array<int32_t, 9> cells, std::array<float, 3> blanks = {0, 0, 0}) {
    ForcedFace& face = engine().process().Get<ForcedFace>();
    face.pending = true;
    face.cells = cells;
    face.hasBlanks = true;
    face.blanks = blanks;
  }

  // A pointer press over the named object through the slot camera, released a frame later.
  void Press(const std::string& name) {
    GameObject* object = engine().FindIncludingHidden(name);
    ASSERT_NE(object, nullptr) << name;
    Camera* camera = engine().Find("SlotCamera")->GetComponent<Camera>();
    const Vec3 screen = camera->WorldToScreenPoint(object->position());
    engine().input().QueuePointerDown({screen.x, screen.y});
    engine().input().QueuePointerUp({screen.x, screen.y});
    Frames(2);
  }

  // Starts a spin the way the buttons and free spins do.
  void StartSpin(float price) { slot().StartSequence(slot().Spin(price)); }
  // Runs frames until the spin under way has ended.
  int FinishSpin() {
    return FramesUntil([this] { return !slot().spinning; });
  }
  // Forces `cells` (and `blanks`), spins at `price` and runs until the last reel has stopped.
  void SpinFace(std::array<int32_t, 9> cells, std::array<float, 3> blanks = {0, 0, 0}, float price = 0) {
    ForceFace(cells, blanks);
    StartSpin(price);
    FinishSpin();
  }
  // The sprite shown by the object named `name`.
  std::string SpriteOf(const std::string& name) {
    GameObject* object = engine().FindIncludingHidden(name);
    return object && object->GetComponent<SpriteRenderer>() ? object->GetComponent<SpriteRenderer>()->sprite.name : "";
  }
  std::string TextOf(const std::string& name) {
    GameObject* object = engine().FindIncludingHidden(name);
    return object && object->GetComponent<TextMesh>() ? object->GetComponent<TextMesh>()->text : "<none>";
  }
  bool Shown(const std::string& name) {
    GameObject* object = engine().FindIncludingHidden(name);
    return object && object->ActiveInHierarchy();
  }
  // Play events of `clip`.
  int PlayCount(const std::string& clip) const {
    int count = 0;
    for (const auto& e : audio_.events)
      if ((e.kind == "play" || e.kind == "oneshot") && e.clip == clip) ++count;
    return count;
  }

  bool Logged(const std::string& line) {
    const auto& lines = app_.log().History();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The clips played or started on any voice, in order, of the given kinds.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& e : audio_.events)
      if (e.kind == "play" || e.kind == "oneshot") out.push_back(e.clip);
    return out;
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

  TempUserDir userDir_;
  RecordingAudioSink audio_;
  GameApp app_;  // last: torn down before the sink it plays into
};

}  // namespace sv::test
