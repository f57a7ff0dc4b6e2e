// Timed boosts: the 300-second double payout, counted only while the app runs, and the free bonus
// that becomes ready every three hours of wall-clock time.
#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "profile/user_data.h"
#include "platform/field_text.h"

namespace sv {

namespace {

constexpr float kDoubleWinPayoutSeconds = 300;
constexpr float kFreeBonusCheckSeconds = 5;

}  // namespace

void UserData::SetDoubleWinPayout() {
  doubleWinPayout = true;
  engine().log().Info("DoubleWinPayout set");
  doubleWinPayoutTimer = kDoubleWinPayoutSeconds;
}

void UserData::ResetDoubleWinPayout() {
  doubleWinPayout = false;
  engine().log().Info("DoubleWinPayout reset");
}

// Every 5 s of app time, compares the wall clock with the last collection; once ready, asks the
// slot machine's camera to show the collect button (nothing happens outside the slot scene).
// The log hears of it only when the state changes (the first check, ready, waiting again after
// a collection), not at every check.
void UserData::CheckFreeBonus() {
  if (freeBonusActive) return;
  intervalTimer += engine().deltaTime();
  if (!(intervalTimer > kFreeBonusCheckSeconds)) return;
  intervalTimer = 0;
  const WallClock& clock = engine().clock();
  const double elapsed = SecondsBetween(lastFreeBonusDate, LocalNow(clock), clock);
  const int32_t state = elapsed > freeBonusPeriod ? 1 : 0;
  if (state != loggedFreeBonusState) {
    engine().log().Info("Seconds since the last free bonus: " + FormatNumber(elapsed));
    loggedFreeBonusState = state;
  }
  if (state == 0) return;
  freeBonusActive = true;
  if (GameObject* camera = engine().Find("SlotCamera")) camera->SendMessage("ShowCollectBonus");
}

void UserData::CountDownDoubleWinPayout() {
  if (!doubleWinPayout) return;
  // Ends at 0, not a frame below it: the timer is saved, and its stored range starts at 0.
  doubleWinPayoutTimer = std::max(0.0f, doubleWinPayoutTimer - engine().deltaTime());
  if (doubleWinPayoutTimer <= 0) ResetDoubleWinPayout();
}

}  // namespace sv
