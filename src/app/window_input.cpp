/*
 * Keeps two views of the fingers side by side: one primary finger acts as the pointer, while
 * touches_ lists them all with their phases. Positions are converted with the last SetLayout, so
 * that must follow each change of window size. Handle queues pointer and back input straight away,
 * but touches wait in the list until a step reads them. TouchesSeen must follow each such step, or
 * old phases would be reported again.
 */
#include "app/window_input.h"

#include <algorithm>

#include "app/letterbox.h"
#include "platform/gui.h"

namespace sv {

void WindowInput::SetLayout(Vec2 windowSize, Vec2 drawableSize, Rect target) {
  windowSize_ = windowSize;
  drawableSize_ = drawableSize;
  target_ = target;
}

Vec2 WindowInput::WindowToTarget(Vec2 window) const {
  // Window units become pixels first, then the letterbox is undone. In a 480-wide window with 960
  // pixels, x = 100 becomes 200 before the target rectangle is applied. An empty window uses a
  // factor of 1 instead of dividing by zero.
  const float sx = windowSize_.x > 0 ? drawableSize_.x / windowSize_.x : 1;
  const float sy = windowSize_.y > 0 ? drawableSize_.y / windowSize_.y : 1;
  return sv::WindowToTarget({window.x * sx, window.y * sy}, target_);
}

WindowCommand WindowInput::Handle(const SDL_Event& event, Input& input, Gui* gui) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouse(event, input);
      return WindowCommand::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, event.type, input);
      return WindowCommand::None;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F1 && !event.key.repeat) return WindowCommand::ToggleOverlay;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        // A held key goes back once; its repeats are swallowed and do not reach the GUI.
        if (!event.key.repeat) input.QueueBack();
        return WindowCommand::None;
      }
      break;
    default:
      break;
  }
  if (gui && (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT)) gui_.HandleEvent(event, *gui);
  return WindowCommand::None;
}

void WindowInput::HandleMouse(const SDL_Event& event, Input& input) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as finger events
    input.QueuePointerMove(WindowToTarget({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
    return;
  }
  const SDL_MouseButtonEvent& b = event.button;
  if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
  const Vec2 at = WindowToTarget({static_cast<float>(b.x), static_cast<float>(b.y)});
  event.type == SDL_MOUSEBUTTONDOWN ? input.QueuePointerDown(at) : input.QueuePointerUp(at);
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type, Input& input) {
  // Finger positions are 0..1 of the window.
  const Vec2 at = WindowToTarget({finger.x * windowSize_.x, finger.y * windowSize_.y});
  const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::Began
                           : type == SDL_FINGERUP ? TouchPhase::Ended
                                                  : TouchPhase::Moved;
  // Recorded for each finger, whether or not it is the pointer.
  UpdateTouch(finger.fingerId, at, phase);
  // A second finger does not take over when the first lifts: the pointer stays free until a new
  // press.
  if (type == SDL_FINGERDOWN && !primary_) {
    primary_ = finger.fingerId;
    input.QueuePointerDown(at);
  } else if (primary_ == finger.fingerId) {
    if (type == SDL_FINGERUP) {
      primary_.reset();
      input.QueuePointerUp(at);
    } else {
      input.QueuePointerMove(at);
    }
  }
}

void WindowInput::UpdateTouch(SDL_FingerID id, Vec2 position, TouchPhase phase) {
  // Each press gets a fresh number even if SDL reuses the finger id. Lifting and pressing again
  // before a step thus leaves two entries, one Ended and one Began.
  if (phase == TouchPhase::Began || !touchIds_.count(id)) touchIds_[id] = nextTouchId_++;
  const int touchId = touchIds_[id];
  auto it = std::find_if(touches_.begin(), touches_.end(), [touchId](const Touch& t) { return t.id == touchId; });
  if (it == touches_.end()) it = touches_.insert(touches_.end(), Touch{touchId, position, phase});
  it->position = position;
  // A finger that went down and moved before any frame saw it is still new.
  if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) it->phase = phase;
  // Only the id mapping goes now; the entry stays so that the next step can see the Ended phase.
  if (phase == TouchPhase::Ended) touchIds_.erase(id);
}

void WindowInput::TouchesSeen() {
  // Lifted touches must go first, since the loop below would turn them into stationary ones that
  // never leave.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;
}

}  // namespace sv
