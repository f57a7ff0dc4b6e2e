#pragma once
// The game in a window: a resizable portrait SDL window (480 x 800 to start) showing the game
// letterboxed at 3:5, fixed engine steps caught up with real time and one render per loop, the
// window's input and lifecycle fed to the engine, and the F1 developer overlay.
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

// Runs until the game quits or the window is closed (which calls engine.Quit() first).
// Returns the process exit code: 0, or 1 when no window could be opened.
int RunWindow(WindowHost& host);

// At most this many engine steps run per rendered frame; a longer stall is dropped, not caught up.
constexpr int kMaxStepsPerRender = 5;

}  // namespace sv
