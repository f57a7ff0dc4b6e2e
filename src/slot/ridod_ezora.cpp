// The slot machine's inspectable fields, its calls into the profile, and small helpers shared
// by its steps.
#include "slot/ridod_ezora.h"
#include "slot/win_presenter.h"

namespace sv {

// Exposes the machine's fields to a visitor in three passes, configuration, then values fixed at
// creation, then run-time state, and holds small helpers that the spin steps call. Coins and
// experience go through the profile when there is one, while the win total and the level-up
// display are handled here. The two display helpers accept missing objects and then do nothing.
void RidodEzora::Inspect(FieldVisitor& v) {
  InspectConfiguration(v);
  InspectFixedValues(v);
  InspectState(v);
}

void RidodEzora::InspectConfiguration(FieldVisitor& v) {
  // Machine file.
  InspectMachineFields(v, *this, false);
  // Scene objects, pictures and sounds.
  v.Field("coinShower", coinShower);
  v.Field("specialAudio", specialAudio);
  v.Field("BonusSpinPanel", BonusSpinPanel);
  v.Field("QuitPanel", QuitPanel);
  v.Field("bonusSymbolAudio", bonusSymbolAudio);
  v.Field("scatterObject", scatterObject);
  v.Field("scatterCountObject", scatterCountObject);
  v.Field("doubleWinIdicator", doubleWinIdicator);
  v.Field("bigWin", bigWin);
  v.Field("bonusTimerObject", bonusTimerObject);
  v.Field("animacijaBonusSpin", animacijaBonusSpin);
  v.Field("NoInternetPanel", NoInternetPanel);
  v.Field("RateUsPanel", RateUsPanel);
  v.Field("doubleWinImage", doubleWinImage);
  v.Field("boostImage", boostImage);
  v.Field("outOfMoneyImage", outOfMoneyImage);
  v.Field("winBetButtonUpLight", winBetButtonUpLight);
  v.Field("winBetButtonUp", winBetButtonUp);
  v.Field("winBetButtonDown", winBetButtonDown);
  v.Field("collectBonusButtonUpLight", collectBonusButtonUpLight);
  v.Field("openChest", openChest);
  v.Field("spinsAudio", spinsAudio);
  v.Field("audioInfo", audioInfo);
  v.Field("buttonInfo", buttonInfo);
  v.Field("displayInfo", displayInfo);
  v.Field("bonusInfo", bonusInfo);
  v.Field("settings", settings);
  // Run-time state listed among the configuration: it carries a lower bound of 0 in place of the
  // kState mark its neighbours in InspectState have.
  v.Field("tempScatter", tempScatter, AtLeast(0));
}

// The reel count and the lists it sizes are printed only: a set could leave them disagreeing.
void RidodEzora::InspectFixedValues(FieldVisitor& v) {
  // Also decides which stop ends the spin: with 3 reels, StopReel pays the win at key 2.
  v.Field("numOfReels", numOfReels, kReadOnly);
  v.Field("reelOffsetY", reelOffsetY, kState);
  v.Field("reelOffset", reelOffset, kState);
  v.Field("reelSpace", reelSpace, kState);
  // BuildStrip lowers a reel's target by 2 * blankReel * blankOffset, so a blank stop of 0.5 rests
  // 2 * 0.5 * 1.5 = 1.5 units lower.
  v.Field("blankOffset", blankOffset, kState);
  v.Field("betAmounts", betAmounts, kReadOnly);
  v.Field("native_width", native_width, kState);
  v.Field("native_height", native_height, kState);
  v.Field("blankReel", blankReel, kState);  // resized to the reel count before every use
  v.Field("winBetButtonLight", winBetButtonLight, kState);
  v.Field("collectBonusButtonLight", collectBonusButtonLight, kState);
  // While false, a rebuild neither copies faceIcons into prevFaceIcons nor seeds the new strips
  // from them.
  v.Field("iconsSet", iconsSet, kState);
}

void RidodEzora::InspectState(FieldVisitor& v) {
  v.Field("spinning", spinning, kState);
  v.Field("lineCount", lineCount, kState);
  v.Field("totalPayout", totalPayout, kState);
  v.Field("tempBonusState", tempBonusState, kState);
  v.Field("longSpin", longSpin, kState);
  v.Field("slowSpeed", slowSpeed, kState);
  v.Field("bonusIconID", bonusIconID, kState);
  // Indexed as 3 * reel + row from the top, so entry 4 is the middle cell of the second reel.
  v.Field("faceIcons", faceIcons, kReadOnly);
  v.Field("prevFaceIcons", prevFaceIcons, kReadOnly);
  v.Field("curSpinSpeed", curSpinSpeed, kState);
  v.Field("spinsAudioCounter", spinsAudioCounter, kState);
  // PlayLandingSounds skips a reel whose key exceeds this count; the last reel's stop resets it to
  // 0.
  v.Field("tempBonusCounter", tempBonusCounter, kState);
  v.Field("picks", picks, kState);
  v.Field("bonusWinnings", bonusWinnings, kState);
  v.Field("displayWinningEffects", displayWinningEffects, kState);
  v.Field("generatingLine", generatingLine, kState);
  v.Field("effectsTimer", effectsTimer, kState);
  v.Field("scatterTimer", scatterTimer, kState);
  v.Field("fadeValue", fadeValue, kState);
  v.Field("doubleWin", doubleWin, kState);
  v.Field("isBoost", isBoost, kState);
  v.Field("isOutOfMoney", isOutOfMoney, kState);
  v.Field("shortBalanceHint", shortBalanceHint, kState);
  v.Field("prevIconCount", prevIconCount, kState);
  v.Field("touching", touching, kState);
  v.Field("mouseButtonDown", mouseButtonDown, kState);
}

// The total grows by the full amount at once, even without a profile; `increment` affects only the
// profile's side.
void RidodEzora::AddCoins(float amount, bool increment) {
  if (UserData* user = profile()) user->AddCoins(amount, increment, betIndex());
  totalPayout += amount;
}

void RidodEzora::AddExperience(float amount) {
  UserData* user = profile();
  if (!user) return;
  // Read before the profile adds the experience, since a level-up shows only as a difference; a
  // rise from 4 to 6 is presented once, as level 6.
  const int32_t before = user->level;
  user->AddExperience(amount);
  if (user->level > before && winPresenter) winPresenter->PresentLevelUp(user->level, user->experienceToLevel);
}

void RidodEzora::ShowSprite(GameObject* object, const Sprite& sprite) {
  if (!object) return;
  if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

// SetActive runs only on a real change, so CollectLineResults can ask for the same panel on
// several losing lines and activate it once.
void RidodEzora::SetShown(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace sv
