// The slot machine's inspectable fields, its calls into the profile, and small helpers shared
// by its steps.
#include "slot/ridod_ezora.h"

namespace sv {

void RidodEzora::Inspect(FieldVisitor& v) {
  v.Field("spinning", spinning);
  v.Field("lineCount", lineCount);
  v.Field("totalPayout", totalPayout);
  v.Field("tempBonusState", tempBonusState);
  v.Field("longSpin", longSpin);
  v.Field("slowSpeed", slowSpeed);
  v.Field("tempScatter", tempScatter);
  v.Field("bonusIconID", bonusIconID);
  v.Field("iconsPerReel", iconsPerReel);
  v.Field("iconsPerReelDifference", iconsPerReelDifference);
  v.Field("iconSize", iconSize);
  v.Field("reboundAmount", reboundAmount);
  v.Field("reboundSpeed", reboundSpeed);
  v.Field("maxBet", maxBet);
  v.Field("payoutOrder", payoutOrder);
  v.Field("faceIcons", faceIcons);
  v.Field("prevFaceIcons", prevFaceIcons);
  v.Field("blankReel", blankReel);
  v.Field("betAmounts", betAmounts);
  v.Field("curSpinSpeed", curSpinSpeed);
  v.Field("spinsAudioCounter", spinsAudioCounter);
  v.Field("tempBonusCounter", tempBonusCounter);
  v.Field("picks", picks);
  v.Field("bonusWinnings", bonusWinnings);
  v.Field("displayWinningEffects", displayWinningEffects);
  v.Field("generatingLine", generatingLine);
  v.Field("effectsTimer", effectsTimer);
  v.Field("scatterTimer", scatterTimer);
  v.Field("fadeValue", fadeValue);
  v.Field("doubleWin", doubleWin);
  v.Field("isBoost", isBoost);
  v.Field("isOutOfMoney", isOutOfMoney);
  v.Field("iconsSet", iconsSet);
  v.Field("prevIconCount", prevIconCount);
  v.Field("touching", touching);
  v.Field("mouseButtonDown", mouseButtonDown);
  v.Field("winBetButtonLight", winBetButtonLight);
  v.Field("collectBonusButtonLight", collectBonusButtonLight);
  v.Field("numOfReels", numOfReels);
  v.Field("reelOffsetY", reelOffsetY);
  v.Field("reelOffset", reelOffset);
  v.Field("reelSpace", reelSpace);
  v.Field("blankOffset", blankOffset);
  v.Field("native_width", native_width);
  v.Field("native_height", native_height);
}

void RidodEzora::AddCoins(float amount, bool increment) {
  if (UserData* user = profile()) user->AddCoins(amount, increment, betIndex());
  totalPayout += amount;
}

void RidodEzora::AddExperience(float amount) {
  if (UserData* user = profile()) user->AddExperience(amount);
}

void RidodEzora::PlayOnce(AudioSource& source, const AudioInfo& info) {
  source.clip = info.audioClip;
  source.loop = false;
  source.volume = info.audioVolume;
  source.Play();
}

void RidodEzora::ShowSprite(GameObject* object, const Sprite& sprite) {
  if (!object) return;
  if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

void RidodEzora::SetShown(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace sv
