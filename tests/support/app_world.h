#pragma once
// The whole game headless, made as the QA runner makes it (the game's scenes and data, an
// in-memory store, a scripted web, the wall clock moved by hand) with a fixed seed, the player's
// folder in a temp folder and a recording audio sink. Helpers run frames and read what the scene
// shows, the log and the sounds; the worlds of the scene tests build on it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_app.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/rendering.h"
#include "support/temp_dir.h"

namespace sv::test {

class AppWorld {
 public:
  using Adjust = std::function<void(AppOptions&)>;
  // `adjust` changes the options before the game is made (a start scene, a store on disk).
  explicit AppWorld(uint64_t seed = 1, const Adjust& adjust = nullptr)
      : app_(Options(seed, userDir_.path(), &audio_, adjust)) {}
  AppWorld(const AppWorld&) = delete;
  AppWorld& operator=(const AppWorld&) = delete;

  Engine& engine() { return app_.engine(); }
  GameApp& app() { return app_; }
  RecordingAudioSink& audio() { return audio_; }
  Log& log() { return app_.log(); }
  const std::filesystem::path& userDir() const { return userDir_.path(); }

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

  // The named object, hidden or not.
  GameObject* Object(const std::string& name) { return engine().FindIncludingHidden(name); }
  bool Shown(const std::string& name) {
    GameObject* object = Object(name);
    return object && object->ActiveInHierarchy();
  }
  std::string TextOf(const std::string& name) {
    GameObject* object = Object(name);
    return object && object->GetComponent<TextMesh>() ? object->GetComponent<TextMesh>()->text : "<none>";
  }
  // The sprite shown by the named object ("" when none).
  std::string SpriteOf(const std::string& name) {
    GameObject* object = Object(name);
    return object && object->GetComponent<SpriteRenderer>() ? object->GetComponent<SpriteRenderer>()->sprite.name : "";
  }
  // Where the named object's position is on the screen through `camera`.
  Vec2 ScreenPointOf(const std::string& name, const Camera& camera) {
    const Vec3 screen = camera.WorldToScreenPoint(Object(name)->position());
    return {screen.x, screen.y};
  }

  // Sound events of `clip` of these kinds ("play" starts a voice, "oneshot" plays over one).
  int PlayCount(const std::string& clip, std::initializer_list<std::string_view> kinds = {"play", "oneshot"}) const {
    int count = 0;
    for (const auto& e : audio_.events)
      if (e.clip == clip && std::find(kinds.begin(), kinds.end(), e.kind) != kinds.end()) ++count;
    return count;
  }
  // The clips played or started on any voice, in order.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& e : audio_.events)
      if (e.kind == "play" || e.kind == "oneshot") out.push_back(e.clip);
    return out;
  }
  bool Logged(const std::string& line) {
    const auto& lines = app_.log().History();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  static AppOptions Options(uint64_t seed, const std::filesystem::path& userDir, AudioSink* audio,
                            const Adjust& adjust) {
    AppOptions options;
    options.headless = true;
    options.seed = seed;
    options.userDir = userDir;
    options.memoryStore = true;
    options.echoLog = false;
    options.audio = audio;
    if (adjust) adjust(options);
    return options;
  }

  TempDir userDir_{"starvault-game"};
  RecordingAudioSink audio_;
  GameApp app_;  // last: torn down before the sink it plays into
};

}  // namespace sv::test
