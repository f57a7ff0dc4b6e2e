/*
 * Queues pointer events and replays them in order when a frame begins, stopping early so one frame
 * reports at most one press or release.
 */
#include "platform/input.h"

namespace sv {

void Input::QueuePointerMove(Vec2 position) { queue_.push_back({Event::Move, position}); }
void Input::QueuePointerDown(Vec2 position) { queue_.push_back({Event::Down, position}); }
void Input::QueuePointerUp(Vec2 position) { queue_.push_back({Event::Up, position}); }

void Input::BeginFrame() {
  pressed_ = released_ = false;
  back_ = backQueued_;
  backQueued_ = false;
  while (!queue_.empty()) {
    const Event e = queue_.front();
    if (e.kind == Event::Down) {
      // The blocked event stays at the front, so moves behind it wait too and order holds.
      if (pressed_ || released_) break;  // leave it for the next frame
      // A second Down while held is no new press.
      pressed_ = !held_;
      held_ = true;
    } else if (e.kind == Event::Up) {
      if (pressed_ || released_) break;
      released_ = held_;
      held_ = false;
    }
    position_ = e.position;
    queue_.pop_front();
  }
}

}  // namespace sv
