#pragma once
// A button that is a scene object with a collider the pointer ray presses: it sinks (shrinks a
// little) while held, comes back when released, and then runs the operation of the button type
// deriving from it.
#include "platform/component.h"

namespace sv {

class SinkingButton : public Component {
 public:
  void OnPointerPress() override;
  void OnPointerRelease() override;

 protected:
  // What the release runs, after the button is back to its size.
  virtual void Released() = 0;

 private:
  bool held_ = false;
};

}  // namespace sv
