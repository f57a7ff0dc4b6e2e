#pragma once
// The free-turn countdown: while its object is shown it counts down 30 minutes of wall-clock time
// from the stamp of the last free turn, shows "Next Free Spin: H:MM:SS", and when nothing is left
// grants a free turn (the manager shows the free button) and hides itself. The stamp is stored as
// text under "TIMER_KEY" when the app is paused; a stored text that does not parse makes a free
// turn due at once.
#include "platform/component.h"
#include "platform/rendering.h"
#include "profile/date_time.h"

namespace sv {

class SpinTurnTimer final : public Component {
  SV_COMPONENT(SpinTurnTimer)
 public:
  static constexpr const char* TIMER_KEY = "TIMER_KEY";

  Ref<TextMesh> timerText;   // the countdown text
  float remainingTime = 0;   // seconds left until the next free turn
  DateTime timeStamp;        // local time the last free turn was granted

  void OnFrame() override;
  void OnPause(bool paused) override;
  void Inspect(FieldVisitor& v) override;

  // Runs each time the object is shown again: reads the stored stamp.
  void OnBecameActive();
  void ActivateFreeSpin();

 private:
  int64_t lastFrame_ = -2;   // the last frame this ran; a gap means the object was hidden
  bool grantedThisRun_ = false;
};

}  // namespace sv
