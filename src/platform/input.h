#pragma once
// Pointer, touch and back-key input for one frame. The window front end or the headless runner
// queues events; the engine applies them at the start of each frame. Positions are screen pixels
// of the render target, top-left origin, y down.
#include <deque>
#include <vector>

#include "platform/geometry.h"

namespace sv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // --- Fed by the front end ------------------------------------------------------------------
  void QueuePointerMove(Vec2 position);
  void QueuePointerDown(Vec2 position);
  void QueuePointerUp(Vec2 position);
  void QueueBack() { backQueued_ = true; }
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

  // Applies queued events for the frame that starts now. A press and a release queued in the same
  // frame are spread over two frames so neither is lost.
  void BeginFrame();

  // --- Read by the game ----------------------------------------------------------------------
  bool PointerPressedThisFrame() const { return pressed_; }
  bool PointerReleasedThisFrame() const { return released_; }
  bool PointerHeld() const { return held_; }
  Vec2 PointerPosition() const { return position_; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool BackPressedThisFrame() const { return back_; }
  // Single-finger touches act as the primary pointer (on by default).
  bool touchesAsPointer = true;

 private:
  struct Event {
    enum Kind { Move, Down, Up } kind;
    Vec2 position;
  };
  std::deque<Event> queue_;
  bool pressed_ = false, released_ = false, held_ = false, back_ = false, backQueued_ = false;
  Vec2 position_;
  std::vector<Touch> touches_;
};

}  // namespace sv
