#include "app/window_main.h"

#include <iostream>

#include "app/audio_output.h"
#include "app/window_app.h"

namespace sv {

namespace {

// The window's view of a running GameApp.
class GameWindowHost final : public WindowHost {
 public:
  explicit GameWindowHost(GameApp& app) : app_(app) {}
  Engine& engine() override { return app_.engine(); }
  Gui* gui() override { return &app_.gui(); }
  void Step() override { app_.Step(); }
  ArtSource art() const override { return app_.artSource(); }
  bool WantsQuit() const override { return app_.engine().quitRequested(); }

 private:
  GameApp& app_;
};

}  // namespace

int RunWindowGame(AppOptions options) {
  // A missing display stops the start before the game loads or sends anything.
  SdlVideo video;
  if (!video.problem().empty()) {
    std::cerr << "error: " << video.problem() << "\n";
    return 1;
  }
  // The sound output outlives the engine: components stop their voices when destroyed.
  SdlAudioSink audio;
  options.headless = false;
  options.audio = &audio;
  // The window keeps its rasterised art between runs; headless runs draw theirs afresh.
  if (options.cacheDir.empty()) options.cacheDir = DefaultCacheDir();
  GameApp app(options);
  audio.SetLog(&app.log());
  audio.UseLibrary(app.sounds());
  app.Start();
  GameWindowHost host(app);
  const int code = RunWindow(host);
  audio.UseLibrary(nullptr);  // the library goes with the app; the sink outlives it
  return code;
}

}  // namespace sv
