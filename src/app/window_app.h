#pragma once
// The game in a window: a resizable portrait SDL window (480 x 800 to start) showing the game
// letterboxed at 3:5, fixed engine steps caught up with real time and one render per loop, the
// window's input and lifecycle fed to the engine, and the F1 developer overlay.
#include <string>

#include "app/art_cache.h"

namespace sv {

class Engine;
class Gui;

// What the window needs from the game. The host owns the engine, its GUI and its sound output
// (an SdlAudioSink made before the engine, so sounds outlive every component that plays them).
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual Engine& engine() = 0;
  // The GUI whose passes are drawn over the scene; null for none.
  virtual Gui* gui() = 0;
  // Runs one fixed frame (engine.Step() plus whatever the host does each frame).
  virtual void Step() = 0;
  // Where the art is: usually {data/art, the files LoadSpriteCatalog returned}.
  virtual ArtSource art() const = 0;
  // The game asked to stop (after engine.Quit(), or on its own).
  virtual bool WantsQuit() const = 0;
};

// SDL's video, opened for as long as this lives. Without a display SDL falls back to its
// offscreen driver, where the game would run unseen and never end; that driver (or the dummy one)
// counts as a problem unless SDL_VIDEODRIVER asked for it.
class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  // "" when a window can be shown; otherwise why not, naming the missing display.
  const std::string& problem() const { return problem_; }

 private:
  bool open_ = false;
  std::string problem_;
};

// Runs until the game quits or the window is closed (which calls engine.Quit() first).
// Returns the process exit code: 0, or 1 when no window could be opened.
int RunWindow(WindowHost& host);

// At most this many engine steps run per rendered frame; a longer stall is dropped, not caught up.
constexpr int kMaxStepsPerRender = 5;

}  // namespace sv
