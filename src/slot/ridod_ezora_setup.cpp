// Creation and first activation of the slot machine: fixed values, the profile, the first reels
// and paylines, the button pictures, the bonus symbol and the camera.
#include <string>

#include "slot/paytable.h"
#include "slot/ridod_ezora.h"
#include "slot/win_presenter.h"

namespace sv {

// The fixed values come first because the log line reads the reel count, the profile is made
// before it is looked up by tag, and the displays are refreshed last, once lines and bet are
// settled.
void RidodEzora::OnCreate() {
  SetFixedValues();
  engine().log().Info("RidodEzora created: " + std::to_string(numOfReels) + " reels");
  MakeProfileIfMissing();
  if (GameObject* player = engine().FindWithTag("Player")) userData = player->GetRef<UserData>();
  HandleExternalBonusReturn();
  FindPaytable();
  winPresenter = gameObject().GetRef<WinPresenter>();
  SetShown(scatterObject, false);
  SetShown(bonusInfo.bonusInfoParent, false);
  if (coinShower) coinShower->emitting = false;

  GenerateNewReels();
  for (int32_t r = 0; r < static_cast<int32_t>(reelInfo.size()); ++r)
    RepositionReel(r, reelInfo[r].targetPosition);
  GenerateLineInfo();

  lineCount = lineTotal();
  iconsSet = true;
  fadeValue = 1;
  StoreButtonPictures();
  doubleWin = false;
  betAmounts.assign(kThreeReelBets.begin(), kThreeReelBets.end());
  // Needs the bet table filled just above: a stored index that is negative, NaN or past the end
  // becomes 0 before the displays turn it into coins.
  CheckStoredBet();
  UpdateText();
}

Task RidodEzora::OnFirstActivation() {
  Log& log = engine().log();
  log.Info("variable");
  log.Info("start Rorir slot");
  if (doubleWinIdicator)
    if (auto* renderer = doubleWinIdicator->GetComponent<SpriteRenderer>()) renderer->material->color.a = 1;
  StoreProfileDisplays();
  engine().input().touchesAsPointer = true;
  FindBonusSymbol();

  // The sequence waits here until the winnings are collected, so the steps below run later; the
  // profile is fetched after the wait rather than held across it.
  co_await CollectReturningWinnings();

  if (GameObject* camera = engine().Find("SlotCamera")) slotCamera = camera->ref();
  engine().app().KeepScreenAwake(true);
  UserData* user = profile();
  SetShown(bonusTimerObject, user && user->isMoreBonus);
  if (user && user->isMoreBonus) SetBonusFrequency();
  if (user && user->freeBonusActive) StartSequence(ShowCollectBonus());
  UpdateText();
  if (slotCamera)
    if (auto* camera = slotCamera->GetComponent<Camera>()) camera->aspect = 0.625f;
  if (user && user->review) ShowRateUs();
}

// The rating panel replaces the start-up paytable instead of lying on top of it.
void RidodEzora::ShowRateUs() {
  SetShown(RateUsPanel, true);
  if (paytable) paytable->Hide();
}

void RidodEzora::SetFixedValues() {
  numOfReels = 3;
  reelOffsetY = -1.3f;
  reelOffset = 0.55f;
  reelSpace = 0.4f;
  blankOffset = 1.5f;
  betAmounts.assign(kThreeReelBets.begin(), kThreeReelBets.end());
  blankReel.assign(3, 0.0f);
  native_width = 480;
  native_height = 800;
  fadeValue = 1;
  linePositions.assign(15, Vec3{});
  winBetButtonLight = true;
  collectBonusButtonLight = true;
  doubleWin = false;
  lineCount = lineTotal();
  iconsSet = false;
}

// Looks for the clone by name, so a profile already in the scene is kept. Without a template it
// only warns, and the code here that uses the profile checks for null.
void RidodEzora::MakeProfileIfMissing() {
  if (engine().Find("UserData(Clone)")) return;
  if (!profileTemplate) {
    engine().log().Warn("RidodEzora: no profile template to make the profile from");
    return;
  }
  engine().Instantiate(profileTemplate, gameObject().position(), gameObject().rotation());
}

// Must run before the first press: the picture shown now becomes the released one that ButtonsUp
// puts back. After a press it would record the pressed picture.
void RidodEzora::StoreButtonPictures() {
  for (ButtonInfo& button : buttonInfo) {
    if (!button.sprite) continue;
    if (auto* renderer = button.sprite->GetComponent<SpriteRenderer>()) button.buttonUp = renderer->sprite;
  }
}

void RidodEzora::StoreProfileDisplays() {
  UserData* user = profile();
  if (!user) return;
  // The field is taken by reference, so the found object lands in the profile itself; a filled
  // field is left alone, and a name not found leaves it empty.
  auto store = [this](Ref<GameObject>& field, const char* name) {
    if (field) return;
    if (GameObject* found = engine().Find(name)) field = found->ref();
  };
  store(user->objCoinInfo, "CoinInfo");
  store(user->objExpInfo, "ExpInfo");
  store(user->objLevelInfo, "LevelInfo");
}

// The first Bonus symbol wins: types Normal, Wild, Bonus, Bonus give 2. With none, bonusIconID
// keeps its earlier value.
void RidodEzora::FindBonusSymbol() {
  Log& log = engine().log();
  for (size_t i = 0; i < iconInfo.size(); ++i) {
    log.Info("bonusIconID i " + std::to_string(i));
    if (iconInfo[i].iconType == IconInfo::IconType::Bonus) {
      bonusIconID = static_cast<int32_t>(i);
      log.Info("bonusIconID i " + std::to_string(bonusIconID));
      break;
    }
  }
  log.Info("bonusIconID " + std::to_string(bonusIconID));
}

void RidodEzora::OnPointerPress() { engine().log().Info("MouseDown"); }

void RidodEzora::OnPointerRelease() { engine().log().Info("Drag ended!"); }

void RidodEzora::OnPause(bool paused) {
  engine().log().Info(std::string("Rorir on pause ") + (paused ? "True" : "False") +
                      (paused ? " save prefs" : " load prefs"));
}

// MostCommon is 0, so a drawn bonus symbol is accepted with probability 1 / (0 + 1) = 1, against 1
// / 4 for Rare. An ID outside the symbol list changes nothing.
void RidodEzora::SetBonusFrequency() {
  if (bonusIconID >= 0 && bonusIconID < static_cast<int32_t>(iconInfo.size()))
    iconInfo[bonusIconID].frequency = IconInfo::Frequency::MostCommon;
}

}  // namespace sv
