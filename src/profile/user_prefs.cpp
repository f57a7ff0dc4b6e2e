// The profile's saved state: first-run values, SavePrefs/LoadPrefs and the boolean and date-time
// preferences.
#include "platform/engine.h"
#include "profile/pref_keys.h"
#include "profile/pref_reads.h"
#include "profile/user_data.h"

namespace sv {

void UserData::WriteFirstRunValues() {
  PrefStore& prefs = engine().prefs();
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

void UserData::SaveCoins(float value) {
  engine().prefs().SetFloat(kCoins, value);
  engine().log().Info("Coins saved " + FormatPrefFloat(value));
}

int32_t UserData::ReadInt(const char* key, int32_t fallback) const {
  return ReadIntPref(engine().prefs(), engine().log(), key, fallback);
}

float UserData::ReadFloat(const char* key, float fallback) const {
  return ReadFloatPref(engine().prefs(), engine().log(), key, fallback);
}

void UserData::SavePrefs() {
  PrefStore& prefs = engine().prefs();
  SaveCoins(coins);
  prefs.SetFloat(kCurrentBet, currentBet);
  prefs.SetInt(kBonusGame, bonusGame);
  prefs.SetInt(kInterstitialCounter, interstitialCounter);
  prefs.SetInt(kInterstitialBonusCounter, interstitialBonusCounter);
  SetBoolPrefs(kFreeBonusActive, freeBonusActive);
  SetBoolPrefs(kDoubleWinPayout, doubleWinPayout);
  prefs.SetFloat(kDoubleWinPayoutTimer, doubleWinPayoutTimer);
  SetBoolPrefs(kIsMoreBonus, isMoreBonus);
  prefs.SetInt(kTempBonusFrequency, tempBonusFrequency);
  prefs.SetFloat(kMoreBonusTimer, moreBonusTimer);
  SetBoolPrefs(kIsMoreScatter, isMoreScatter);
  prefs.SetInt(kTempScatterFrequency, tempScatterFrequency);
  prefs.SetFloat(kMoreScatterTimer, moreScatterTimer);
  prefs.Flush();
  engine().log().Info("User prefs saved");
}

void UserData::LoadPrefs() {
  coins = ReadFloat(kCoins, kFirstRunCoins);
  currentBet = ReadFloat(kCurrentBet, 0);
  bonusGame = ReadInt(kBonusGame, kFirstRunBonusGame);
  interstitialCounter = ReadInt(kInterstitialCounter, kFirstRunInterstitialCounter);
  interstitialBonusCounter = ReadInt(kInterstitialBonusCounter, 0);
  freeBonusActive = GetBoolPrefs(kFreeBonusActive);
  doubleWinPayoutTimer = ReadFloat(kDoubleWinPayoutTimer, 0);
  doubleWinPayout = GetBoolPrefs(kDoubleWinPayout);
  isMoreBonus = GetBoolPrefs(kIsMoreBonus);
  tempBonusFrequency = ReadInt(kTempBonusFrequency, 0);
  moreBonusTimer = ReadFloat(kMoreBonusTimer, 0);
  isMoreScatter = GetBoolPrefs(kIsMoreScatter);
  tempScatterFrequency = ReadInt(kTempScatterFrequency, 0);
  moreScatterTimer = ReadFloat(kMoreScatterTimer, 0);
  engine().log().Info("User prefs loaded");
}

void UserData::SetBoolPrefs(const std::string& prefs, bool value) { engine().prefs().SetInt(prefs, value ? 1 : 0); }

bool UserData::GetBoolPrefs(const std::string& prefs) { return ReadIntPref(engine().prefs(), engine().log(), prefs, 0) == 1; }

void UserData::SetTimePrefs(const std::string& prefs, const DateTime& value) {
  lastFreeBonus = EncodeDateTime(value, engine().clock());
  engine().prefs().SetString(prefs, lastFreeBonus);
}

// A missing text, or one that is not a stored date-time, is replaced by the current local time.
DateTime UserData::GetTimePrefs(const std::string& prefs) {
  const WallClock& clock = engine().clock();
  lastFreeBonus = ReadStringPref(engine().prefs(), engine().log(), prefs, "");
  if (!lastFreeBonus.empty()) {
    if (std::optional<DateTime> stored = DecodeDateTime(lastFreeBonus, clock)) return *stored;
    engine().log().Warn("Pref " + prefs + " holds " + lastFreeBonus + ", not a date-time; using now");
  }
  const DateTime now = LocalNow(clock);
  SetTimePrefs(prefs, now);
  return now;
}

void UserData::setLastFreeBonus() {
  lastFreeBonusDate = LocalNow(engine().clock());
  SetTimePrefs(kLastFreeBonus, lastFreeBonusDate);
}

}  // namespace sv
