#include "minigames/wheel/spin_turn_timer.h"

#include "minigames/wheel/free_turn_countdown.h"
#include "minigames/wheel/time_stamp_text.h"
#include "minigames/wheel/ui_manager.h"
#include "platform/engine.h"

namespace sv {

void SpinTurnTimer::OnBecameActive() {
  PrefStore& prefs = engine().prefs();
  const bool firstVisit = !prefs.HasKey(TIMER_KEY);
  const std::string stored = prefs.GetString(TIMER_KEY, FormatTimeStamp(LocalNow(engine().clock())));
  const DateTime read = ParseTimeStamp(stored).value_or(EarliestTimeStamp());
  // A free turn granted in this run is newer than the store until it is taken: it must not be
  // granted again at once.
  if (!grantedThisRun_ || read.ticks > timeStamp.ticks) timeStamp = read;
  // The first countdown starts now and keeps running while the player is away.
  if (firstVisit) StoreStamp();
}

void SpinTurnTimer::OnFrame() {
  const int64_t frame = engine().frame();
  if (frame != lastFrame_ + 1) OnBecameActive();
  lastFrame_ = frame;
  // Both are local wall-clock readings; their difference is the time that passed.
  const DateTime now = LocalNow(engine().clock());
  const double elapsed = static_cast<double>(now.ticks - timeStamp.ticks) / kTicksPerSecond;
  const double remaining = RemainingSeconds(elapsed);
  remainingTime = static_cast<float>(remaining);
  if (timerText) timerText->text = CountdownText(remaining);
  if (FreeTurnDue(remaining)) ActivateFreeSpin();
}

void SpinTurnTimer::ActivateFreeSpin() {
  if (!freeTurnWaiting_) dueStamp_ = timeStamp;
  freeTurnWaiting_ = true;
  timeStamp = LocalNow(engine().clock());
  grantedThisRun_ = true;
  if (UIManager* manager = UIManager::Instance(engine())) manager->ActivateFreeSpin();
  gameObject().SetActive(false);
}

void SpinTurnTimer::FreeTurnTaken() {
  freeTurnWaiting_ = false;
  StoreStamp();
}

void SpinTurnTimer::StoreStamp() {
  engine().prefs().SetString(TIMER_KEY, FormatTimeStamp(freeTurnWaiting_ ? dueStamp_ : timeStamp));
}

void SpinTurnTimer::OnPause(bool paused) {
  if (!paused) return;
  if (lastFrame_ < 0) OnBecameActive();  // paused before its first frame: keep what was stored
  StoreStamp();
  engine().prefs().Flush();
}

void SpinTurnTimer::Inspect(FieldVisitor& v) {
  v.Field("timerText", timerText);
  v.Field("remainingTime", remainingTime, kReadOnly);
  std::string stamp = FormatTimeStamp(timeStamp);
  v.Field("timeStamp", stamp, kReadOnly);
}

}  // namespace sv
