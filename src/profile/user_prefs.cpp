// The profile's saved state: first-run values, SavePrefs/LoadPrefs and the boolean and date-time
// preferences.
#include "platform/engine.h"
#include "profile/pref_keys.h"
#include "profile/pref_reads.h"
#include "profile/user_data.h"

namespace sv {

// Keys not written here, such as the current bet and the boost timers, are covered by the
// fallbacks in LoadPrefs.
void UserData::WriteFirstRunValues() {
  PrefStore& prefs = engine().prefs();
  // The coins key also marks that the first run is over: OnCreate calls this method whenever it is
  // missing, which would set level and experience back as well.
  SaveCoins(kFirstRunCoins);
  prefs.SetInt(kLevel, kFirstRunLevel);
  prefs.SetFloat(kExperience, kFirstRunExperience);
  prefs.SetFloat(kLastLevelExperience, kFirstRunLastLevelExperience);
  prefs.SetFloat(kExperienceToLevel, kFirstRunExperienceToLevel);
  prefs.SetInt(kReviewCounter, kFirstRunReviewCounter);
  prefs.SetInt(kRateUsCounter, kFirstRunRateUsCounter);
  prefs.SetInt(kBonusGame, kFirstRunBonusGame);
  prefs.SetInt(kInterstitialCounter, kFirstRunInterstitialCounter);
}

// Only a write the store kept is logged as saved; a refused one stays held in the store, which
// writes it with the next change, so the next save point retries it.
bool UserData::SaveCoins(float value) {
  if (engine().prefs().SetFloat(kCoins, value)) {
    engine().log().Info("Coins saved " + FormatPrefFloat(value));
    return true;
  }
  engine().log().Warn("Coins not saved " + FormatPrefFloat(value) + ": the store refused the write; retrying at the next save");
  return false;
}

// Relies on the answer to the single write; the Flush at the end of SavePrefs is not part of it.
bool UserData::SaveBalance() { return SaveCoins(coins); }

// Adds the engine's store and log, so callers name only the key, its fallback and its range.
int32_t UserData::ReadInt(const char* key, int32_t fallback, IntRange range) const {
  return ReadIntPref(engine().prefs(), engine().log(), key, fallback, range);
}

float UserData::ReadFloat(const char* key, float fallback, FloatRange range) const {
  return ReadFloatPref(engine().prefs(), engine().log(), key, fallback, range);
}

// Level, experience and the last bonus date are not written here; SetTimePrefs stores the date
// when it is set.
void UserData::SavePrefs() {
  PrefStore& prefs = engine().prefs();
  bool kept = SaveCoins(coins);
  // `&=` rather than `&&`, so each write is still tried after an earlier one was refused; `&&`
  // would skip the rest.
  kept &= prefs.SetFloat(kCurrentBet, currentBet);
  kept &= prefs.SetInt(kBonusGame, bonusGame);
  kept &= prefs.SetInt(kInterstitialCounter, interstitialCounter);
  kept &= prefs.SetInt(kInterstitialBonusCounter, interstitialBonusCounter);
  kept &= WriteBoolPref(kFreeBonusActive, freeBonusActive);
  kept &= WriteBoolPref(kDoubleWinPayout, doubleWinPayout);
  kept &= prefs.SetFloat(kDoubleWinPayoutTimer, doubleWinPayoutTimer);
  kept &= WriteBoolPref(kIsMoreBonus, isMoreBonus);
  kept &= prefs.SetInt(kTempBonusFrequency, tempBonusFrequency);
  kept &= prefs.SetFloat(kMoreBonusTimer, moreBonusTimer);
  kept &= WriteBoolPref(kIsMoreScatter, isMoreScatter);
  kept &= prefs.SetInt(kTempScatterFrequency, tempScatterFrequency);
  kept &= prefs.SetFloat(kMoreScatterTimer, moreScatterTimer);
  // Comes last to cover the writes above, and its own failure also counts as not saved.
  kept &= prefs.Flush();
  if (kept) {
    engine().log().Info("User prefs saved");
  } else {
    engine().log().Warn("User prefs not saved: the store refused the writes; retrying at the next save");
  }
}

// Reads back the same keys that SavePrefs writes. A new field must go into both: with only the
// read, a resume would replace its current value with an old one or the fallback.
void UserData::LoadPrefs() {
  // A value out of range is not moved to the nearest end; it becomes the first-run balance.
  coins = ReadFloat(kCoins, kFirstRunCoins, kCoinsRange);
  currentBet = ReadFloat(kCurrentBet, 0, kCurrentBetRange);
  bonusGame = ReadInt(kBonusGame, kFirstRunBonusGame, kBonusGameRange);
  interstitialCounter = ReadInt(kInterstitialCounter, kFirstRunInterstitialCounter, kAdCounterRange);
  interstitialBonusCounter = ReadInt(kInterstitialBonusCounter, 0, kAdCounterRange);
  freeBonusActive = GetBoolPrefs(kFreeBonusActive);
  // If the flag below loads as true but this falls back to 0, the first countdown takes the timer
  // to zero or less and ends the boost.
  doubleWinPayoutTimer = ReadFloat(kDoubleWinPayoutTimer, 0, kDoubleWinPayoutTimerRange);
  doubleWinPayout = GetBoolPrefs(kDoubleWinPayout);
  isMoreBonus = GetBoolPrefs(kIsMoreBonus);
  tempBonusFrequency = ReadInt(kTempBonusFrequency, 0, kFrequencyRange);
  moreBonusTimer = ReadFloat(kMoreBonusTimer, 0, kMoreBonusTimerRange);
  isMoreScatter = GetBoolPrefs(kIsMoreScatter);
  tempScatterFrequency = ReadInt(kTempScatterFrequency, 0, kFrequencyRange);
  moreScatterTimer = ReadFloat(kMoreScatterTimer, 0, kMoreScatterTimerRange);
  engine().log().Info("User prefs loaded");
}

// Drops the store's answer; SavePrefs calls WriteBoolPref directly because it needs it.
void UserData::SetBoolPrefs(const std::string& prefs, bool value) { WriteBoolPref(prefs, value); }

bool UserData::WriteBoolPref(const std::string& prefs, bool value) { return engine().prefs().SetInt(prefs, value ? 1 : 0); }

// Only a stored 1 is true. A missing key or another type reads as 0, and an int such as 2 is false
// without a log line, since no range is given.
bool UserData::GetBoolPrefs(const std::string& prefs) { return ReadIntPref(engine().prefs(), engine().log(), prefs, 0) == 1; }

void UserData::SetTimePrefs(const std::string& prefs, const DateTime& value) {
  // The field takes the text of whichever key was passed.
  lastFreeBonus = EncodeDateTime(value, engine().clock());
  engine().prefs().SetString(prefs, lastFreeBonus);
}

// A missing text, one that is not a stored date-time, or a moment the clock cannot hold (before 1678,
// after 2261) is replaced by the current local time.
DateTime UserData::GetTimePrefs(const std::string& prefs) {
  const WallClock& clock = engine().clock();
  lastFreeBonus = ReadStringPref(engine().prefs(), engine().log(), prefs, "");
  if (!lastFreeBonus.empty()) {
    const std::optional<DateTime> stored = DecodeDateTime(lastFreeBonus, clock);
    // The empty optional is tested first, since it must not be dereferenced. A text can decode
    // well and still name a year such as 1500, which the second test turns down.
    if (stored && WithinClockRange(*stored)) return *stored;
    engine().log().Warn("Pref " + prefs + " holds " + lastFreeBonus +
                        ", not a date-time between the years 1678 and 2261; using now");
  }
  const DateTime now = LocalNow(clock);
  // Stored at once so that the next start finds it; otherwise each start would begin the
  // three-hour wait again.
  SetTimePrefs(prefs, now);
  return now;
}

// One moment goes to both the field and the store, so the running check and the next start measure
// from the same time. It leaves freeBonusActive alone, and checks resume only once that is false.
void UserData::setLastFreeBonus() {
  lastFreeBonusDate = LocalNow(engine().clock());
  SetTimePrefs(kLastFreeBonus, lastFreeBonusDate);
}

}  // namespace sv
