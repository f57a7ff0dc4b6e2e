#pragma once
// SDL events of the game window turned into game input: the mouse and the first finger become the
// engine's pointer in render-target pixels (the letterbox undone), every finger a touch, Escape and
// the Android back key the back key, typed text and editing keys go to the GUI, F1 toggles the
// developer overlay.
#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "app/gui_input.h"
#include "platform/geometry.h"
#include "platform/input.h"

namespace sv {

class Gui;

// What the window loop does after an event.
enum class WindowCommand { None, ToggleOverlay };

class WindowInput {
 public:
  // `windowSize`: the window in SDL's window coordinates; `drawableSize`: in pixels (larger on
  // high-density screens); `target`: where the render target is shown, in pixels.
  void SetLayout(Vec2 windowSize, Vec2 drawableSize, Rect target);

  WindowCommand Handle(const SDL_Event& event, Input& input, Gui* gui);

  // The fingers on the screen, for the frame about to run.
  const std::vector<Touch>& touches() const { return touches_; }
  // After a frame has seen the touches: new and moved fingers become stationary, lifted ones go.
  void TouchesSeen();
  // Turns SDL text input on while a GUI text field has the keyboard.
  void SyncTextInput(const Gui& gui) { gui_.SyncTextInput(gui); }

  // A point in SDL window coordinates in render-target pixels.
  Vec2 WindowToTarget(Vec2 window) const;

 private:
  void HandleMouse(const SDL_Event& event, Input& input);
  void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, Input& input);
  void UpdateTouch(SDL_FingerID id, Vec2 position, TouchPhase phase);

  Vec2 windowSize_{480, 800}, drawableSize_{480, 800};
  Rect target_{0, 0, 480, 800};
  std::optional<SDL_FingerID> primary_;
  std::map<SDL_FingerID, int> touchIds_;
  int nextTouchId_ = 0;
  std::vector<Touch> touches_;
  GuiInput gui_;
};

}  // namespace sv
