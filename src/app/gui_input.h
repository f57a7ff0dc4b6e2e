#pragma once
// SDL events to GUI input: the mouse and the first finger become the GUI pointer in render-target
// pixels; typed text and editing keys go to the GUI's text fields.
#include <SDL.h>

#include <optional>

#include "platform/geometry.h"
#include "platform/gui.h"

namespace sv {

class GuiInput {
 public:
  // Where the render target (targetSize pixels) is shown inside the window (windowSize pixels);
  // by default the two are the same 480 x 800.
  void SetMapping(Vec2 windowSize, Rect targetInWindow, Vec2 targetSize);

  // Takes one event; true when it was pointer or keyboard input for the GUI.
  bool HandleEvent(const SDL_Event& event, Gui& gui);

  // The pointer for the next GUI pass. A press and release between two passes still reach the GUI:
  // this pass sees the pointer down, the next one up.
  GuiPointer TakePointer();

  // Turns SDL text input on while a GUI text field has the keyboard, off otherwise.
  void SyncTextInput(const Gui& gui);

 private:
  Vec2 WindowToTarget(Vec2 window) const;
  void Move(Vec2 window) { position_ = WindowToTarget(window); }
  void Press(Vec2 window);
  void Release(Vec2 window);
  bool HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
  static std::optional<GuiKey> KeyFor(SDL_Keycode key);

  Vec2 windowSize_{480, 800};
  Rect targetInWindow_{0, 0, 480, 800};
  Vec2 targetSize_{480, 800};

  Vec2 position_{-1, -1};
  bool down_ = false;
  bool pressLatched_ = false;  // went down since the last pass
  std::optional<SDL_FingerID> finger_;
  std::optional<bool> textInputOn_;
};

}  // namespace sv
