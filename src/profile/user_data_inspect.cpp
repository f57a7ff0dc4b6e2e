// The profile's declared fields: its template's scene data, QA `print`/`set` and the developer overlay.
#include "platform/engine.h"
#include "profile/user_data.h"

namespace sv {

void UserData::Inspect(FieldVisitor& v) {
  v.Field("coinText", coinText);
  v.Field("levelText", levelText);
  v.Field("expText", expText);
  v.Field("expBar", expBar);
  v.Field("audioInfo", audioInfo);
  v.Field("userIconsSet", userIconsSet);
  v.Field("coins", coins);
  v.Field("fluxCoins", fluxCoins);
  v.Field("level", level);
  v.Field("experience", experience);
  v.Field("lastLevelExperience", lastLevelExperience);
  v.Field("experienceToLevel", experienceToLevel);
  v.Field("incrementMuliplier", incrementMuliplier);
  v.Field("doubleWinEnabled", doubleWinEnabled);
  v.Field("doubleWinPayout", doubleWinPayout);
  v.Field("nextDoubleWinPopup", nextDoubleWinPopup);
  v.Field("counterDoubleWin", counterDoubleWin);
  v.Field("currentBet", currentBet);
  v.Field("dataSaved", dataSaved);
  v.Field("winDoubleBet", winDoubleBet);
  v.Field("boolAfterBet", boolAfterBet);
  v.Field("coinsBet", coinsBet);
  v.Field("counterBonus", counterBonus);
  v.Field("nextBonus", nextBonus);
  v.Field("counterrateUs", counterrateUs);
  v.Field("NextrateUs", NextrateUs);
  v.Field("rateusactive", rateusactive);
  v.Field("isDoubleWinScene", isDoubleWinScene);
  v.Field("isWheelScene", isWheelScene);
  v.Field("isMemoryScene", isMemoryScene);
  v.Field("isHorceRace", isHorceRace);
  v.Field("reviewCounter", reviewCounter);
  v.Field("review", review);
  v.Field("fluxInc", fluxInc);
  v.Field("doubleWinPayoutTimer", doubleWinPayoutTimer);
  v.Field("moreBonusTimer", moreBonusTimer);
  v.Field("intervalTimer", intervalTimer);
  v.Field("tempBonusFrequency", tempBonusFrequency);
  v.Field("isMoreBonus", isMoreBonus);
  v.Field("moreScatterTimer", moreScatterTimer);
  v.Field("tempScatterFrequency", tempScatterFrequency);
  v.Field("isMoreScatter", isMoreScatter);
  v.Field("scattersLeft", scattersLeft);
  v.Field("scatterSpinning", scatterSpinning);
  v.Field("totalFreeCoins", totalFreeCoins);
  v.Field("freeBonusActive", freeBonusActive);
  v.Field("bonusGame", bonusGame);
  v.Field("inExternalBonusGame", inExternalBonusGame);
  v.Field("inBonusGame", inBonusGame);
  v.Field("interstitialCounter", interstitialCounter);
  v.Field("interstitialBonusCounter", interstitialBonusCounter);
  // The date in its stored text form; a text that does not decode leaves the date as it was.
  const WallClock& clock = engine().clock();
  const std::string shown = EncodeDateTime(lastFreeBonusDate, clock);
  std::string text = shown;
  v.Field("lastFreeBonusDate", text);
  if (text != shown)
    if (std::optional<DateTime> date = DecodeDateTime(text, clock)) lastFreeBonusDate = *date;
  v.Field("lastFreeBonus", lastFreeBonus);
  v.Field("freeBonusPeriod", freeBonusPeriod);
  v.Field("notificationPeriod", notificationPeriod);
}

}  // namespace sv
