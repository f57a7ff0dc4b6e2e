// The profile's declared fields: its template's scene data, QA `print`/`set` and the developer overlay.
#include "platform/engine.h"
#include "profile/pref_keys.h"
#include "profile/user_data.h"

namespace sv {

namespace {
// The same limits a stored value must keep.
constexpr FieldOptions Limits(FloatRange r) { return Range(r.min, r.max); }
// The constant's type picks the overload. Only the two ends are passed on; the `whole` flag of a
// FloatRange is not.
constexpr FieldOptions Limits(IntRange r) { return Range(r.min, r.max); }
}  // namespace

// The names double as the keys of the template's scene data, so renaming one here cuts off the
// templates that set it. A visitor may change a field as well as read it, which is why stored
// fields carry the limits their readers use.
void UserData::Inspect(FieldVisitor& v) {
  v.Field("coinText", coinText);
  v.Field("levelText", levelText);
  v.Field("expText", expText);
  v.Field("expBar", expBar);
  v.Field("audioInfo", audioInfo);
  v.Field("userIconsSet", userIconsSet);
  v.Field("coins", coins, Limits(kCoinsRange));
  // Not stored: ReadProgress sets it from coins at creation.
  v.Field("fluxCoins", fluxCoins);
  v.Field("level", level, Limits(kLevelRange));
  v.Field("experience", experience, Limits(kExperienceRange));
  v.Field("lastLevelExperience", lastLevelExperience, Limits(kLastLevelExperienceRange));
  v.Field("experienceToLevel", experienceToLevel, Limits(kExperienceToLevelRange));
  v.Field("incrementMuliplier", incrementMuliplier);
  v.Field("doubleWinEnabled", doubleWinEnabled);
  v.Field("doubleWinPayout", doubleWinPayout);
  v.Field("nextDoubleWinPopup", nextDoubleWinPopup);
  v.Field("counterDoubleWin", counterDoubleWin);
  v.Field("currentBet", currentBet, Limits(kCurrentBetRange));
  v.Field("dataSaved", dataSaved);
  v.Field("winDoubleBet", winDoubleBet);
  v.Field("boolAfterBet", boolAfterBet);
  v.Field("coinsBet", coinsBet);
  v.Field("counterBonus", counterBonus);
  v.Field("nextBonus", nextBonus);
  v.Field("counterrateUs", counterrateUs, Limits(kRateUsCounterRange));
  v.Field("NextrateUs", NextrateUs);
  v.Field("rateusactive", rateusactive);
  v.Field("isDoubleWinScene", isDoubleWinScene);
  v.Field("isWheelScene", isWheelScene);
  v.Field("isMemoryScene", isMemoryScene);
  v.Field("isHorceRace", isHorceRace);
  v.Field("reviewCounter", reviewCounter, Limits(kReviewCounterRange));
  v.Field("review", review);
  v.Field("fluxInc", fluxInc);
  // Runs down only while doubleWinPayout is true, so setting the timer alone starts no boost.
  v.Field("doubleWinPayoutTimer", doubleWinPayoutTimer, Limits(kDoubleWinPayoutTimerRange));
  v.Field("moreBonusTimer", moreBonusTimer, Limits(kMoreBonusTimerRange));
  // The free bonus check runs once this passes 5, so a value of 4.9 brings it about 0.1 s later.
  v.Field("intervalTimer", intervalTimer);
  // Steers logging only; set to -1, it makes the next check log the elapsed time again.
  v.Field("loggedFreeBonusState", loggedFreeBonusState);
  v.Field("tempBonusFrequency", tempBonusFrequency, Limits(kFrequencyRange));
  v.Field("isMoreBonus", isMoreBonus);
  v.Field("moreScatterTimer", moreScatterTimer, Limits(kMoreScatterTimerRange));
  v.Field("tempScatterFrequency", tempScatterFrequency, Limits(kFrequencyRange));
  v.Field("isMoreScatter", isMoreScatter);
  v.Field("scattersLeft", scattersLeft);
  v.Field("scatterSpinning", scatterSpinning);
  v.Field("totalFreeCoins", totalFreeCoins);
  // While true, CheckFreeBonus returns at once and its timer stands still.
  v.Field("freeBonusActive", freeBonusActive);
  v.Field("bonusGame", bonusGame, Limits(kBonusGameRange));
  v.Field("inExternalBonusGame", inExternalBonusGame);
  v.Field("inBonusGame", inBonusGame);
  v.Field("interstitialCounter", interstitialCounter, Limits(kAdCounterRange));
  v.Field("interstitialBonusCounter", interstitialBonusCounter, Limits(kAdCounterRange));
  // The date in its stored text form; a text that does not decode leaves the date as it was.
  const WallClock& clock = engine().clock();
  // The date goes through a text copy, and `shown` is kept to tell an edit from a plain read.
  const std::string shown = EncodeDateTime(lastFreeBonusDate, clock);
  std::string text = shown;
  v.Field("lastFreeBonusDate", text);
  // Without an edit the date is not decoded again, so just looking at it never writes it. An edit
  // changes the field only; the store gets a date through SetTimePrefs.
  if (text != shown)
    if (std::optional<DateTime> date = DecodeDateTime(text, clock)) lastFreeBonusDate = *date;
  // The text last read or written. Editing it does not move lastFreeBonusDate, which is what the
  // bonus check compares.
  v.Field("lastFreeBonus", lastFreeBonus);
  // In seconds and read at each check, so a change counts from the next one; 60 makes the bonus
  // ready once more than a minute has passed.
  v.Field("freeBonusPeriod", freeBonusPeriod);
  // Read only when SetNotification runs, so a change waits for the next pause, resume or quit, or
  // another call of it.
  v.Field("notificationPeriod", notificationPeriod);
}

}  // namespace sv
