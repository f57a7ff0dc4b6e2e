#pragma once
// The free-turn countdown: while its object is shown it counts down 30 minutes of wall-clock time
// from the stamp of the last free turn, shows "Next Free Spin: H:MM:SS", and when nothing is left
// grants a free turn (the manager shows the free button) and hides itself. The stamp is stored as
// text under "TIMER_KEY" when it is first set and whenever a free turn is taken (and on pause), so
// the countdown runs on across visits; a granted turn not yet taken stays due until it is taken.
// A stored text that does not parse makes a free turn due at once.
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
  // The granted free turn was taken: the countdown now runs from its grant, kept for later visits.
  void FreeTurnTaken();

 private:
  // Stores the stamp of the last free turn taken (the grant of a turn still waiting is not yet).
  void StoreStamp();

  int64_t lastFrame_ = -2;   // the last frame this ran; a gap means the object was hidden
  bool grantedThisRun_ = false;
  bool freeTurnWaiting_ = false;   // granted and not yet taken
  DateTime dueStamp_;              // the stamp that made the waiting turn due
};

}  // namespace sv
