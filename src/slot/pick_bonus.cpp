// The pick bonus: after a 3.1-second announcement the reels make way for a chest screen seen
// through the bonus camera; each pick opens a chest, lights it and adds its prize, and when the
// picks are used up every prize is revealed on its chest, open or closed, with the total won;
// then the winnings are paid and the reels come back.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/collider3d.h"
#include "platform/ray_buttons.h"
#include "profile/coin_format.h"
#include "slot/ridod_ezora.h"
#include "slot/win_presenter.h"

namespace sv {

namespace {
constexpr float kChestScreenDelay = 0.5f;
constexpr float kBonusRayLength = 100;
constexpr float kLastPickDelay = 1;
constexpr float kRevealSeconds = 2;
constexpr float kEndSoundSeconds = 0.3f;
constexpr float kTotalCountSeconds = 0.9f;  // within the reveal's 2 seconds
constexpr const char* kPickableTag = "Item";
constexpr const char* kBonusWordClip = "ShowBonusWord";
// After a win the word ends this long after the announcement began (before the chest screen
// comes at 3.1 seconds), taking no less than the shortest time.
constexpr float kBonusWordEnd = 3;
constexpr float kShortestBonusWord = 1.2f;

// Sound positions of the bonus in audioInfo (4, the sound that opens the game, is shared:
// kSecondBonusSound).
constexpr size_t kAnnouncementSound = 3;
constexpr size_t kBonusMusic = 5;
constexpr size_t kChestSound = 6;
constexpr size_t kEndSound = 7;

// Picture and collider go together: the renderer shows the chest and the collider lets the ray in
// ClickBonus hit it. A chest lacking one component still has the other switched.
void SetChestPickable(GameObject& chest, bool on) {
  if (auto* renderer = chest.GetComponent<SpriteRenderer>()) renderer->enabled = on;
  if (auto* collider = chest.GetComponent<Collider3D>()) collider->enabled = on;
}

// During the reveal the chests stay in sight but take no more picks.
void ShowChestForReveal(GameObject& chest) {
  if (auto* renderer = chest.GetComponent<SpriteRenderer>()) renderer->enabled = true;
  if (auto* collider = chest.GetComponent<Collider3D>()) collider->enabled = false;
}

}  // namespace

// A position past the end of audioInfo, or no specialAudio, means silence. These sounds share one
// source, so a new one takes the place of the one before.
void RidodEzora::PlayBonusSound(size_t position) {
  if (audioInfo.size() > position && specialAudio) PlayOnce(*specialAudio, audioInfo[position]);
}

void RidodEzora::AnnounceBonus() {
  if (auto* own = gameObject().GetComponent<AudioSource>(); own && own->isPlaying()) own->Stop();
  if (bonusWordLead_ > 0) {
    StartSequence(AnnounceAfterWin(bonusWordLead_));
    return;
  }
  PlayBonusSound(kAnnouncementSound);
  PlayBonusWord(0);
}

// The win of the triggering spin has had its moment: the banner, the riser, the jingle and the
// coins make way, and the word plays in the time left before the announcement ends.
Task RidodEzora::AnnounceAfterWin(float lead) {
  co_await Seconds(lead);
  SetShown(bigWin, false);
  if (winPresenter) winPresenter->YieldToBonus();
  displayWinningEffects = false;
  if (coinShower) {
    coinShower->emitting = false;
    coinShower->Clear();
  }
  for (LineInfo& line : linesInfo.lineInfo) SetShown(line.lineParent, false);
  PlayBonusSound(kAnnouncementSound);
  PlayBonusWord(std::max(kBonusWordEnd - lead, kShortestBonusWord));
}

void RidodEzora::PlayBonusWord(float within) {
  GameObject* word = bonusInfo.bonusText.get();
  auto* animation = word ? word->GetComponent<Animation>() : nullptr;
  if (!animation || !animation->HasClip(kBonusWordClip)) return;
  const float length = animation->clips.at(kBonusWordClip).length;
  animation->speed = within > 0 && length > within ? length / within : 1;
  animation->Play(kBonusWordClip);
}

Task RidodEzora::BonusFade() {
  if (UserData* user = profile()) user->inBonusGame = true;
  SetShown(scatterObject, false);
  if (bonusInfo.bonusAmountText) bonusInfo.bonusAmountText->text = std::to_string(tempBonusState);
  SetShown(bonusInfo.bonusInfoParent, true);
  RandomArrangement(bonusInfo.winningAmounts);
  AnnounceBonus();
  co_await Seconds(kAnnouncementSeconds);

  tempBonusState = 0;
  displayWinningEffects = false;
  if (coinShower) coinShower->emitting = false;
  for (LineInfo& line : linesInfo.lineInfo) SetShown(line.lineParent, false);
  fadeValue = 0;
  if (UserData* user = profile()) user->fluxCoins = user->coins;
  for (ReelInfo& reel : reelInfo) SetShown(reel.reel, false);
  PlayBonusSound(kSecondBonusSound);
  GameObject* background = bonusInfo.bonusBackground.get();
  if (background) PlayAnimationClip(*background, "BonusStart");
  if (audioInfo.size() > kBonusMusic && background)
    if (auto* music = background->GetComponent<AudioSource>()) {
      music->clip = audioInfo[kBonusMusic].audioClip;
      music->loop = true;
      music->Play();
    }
  const auto& amounts = bonusInfo.winningAmounts;
  for (size_t i = 0; i < bonusInfo.bonusItemInfo.size(); ++i) {
    GameObject* chest = bonusInfo.bonusItemInfo[i].object.get();
    if (!chest) continue;
    SetChestPickable(*chest, true);
    if (auto* value = chest->GetComponent<BonusObjectValue>())
      value->Value = (i < amounts.size() ? amounts[i] : 0) * betPerLine();
  }
  co_await Seconds(kChestScreenDelay);

  if (slotCamera)
    if (auto* camera = slotCamera->GetComponent<Camera>()) camera->enabled = false;
}

void RidodEzora::RandomArrangement(std::vector<float>& values) {
  Random& random = engine().random();
  // As long as Range leaves out its upper bound, k is below n and no value keeps its place: A B C
  // with k = 0 twice becomes C B A, then B C A. An empty list starts at -1 and skips the loop.
  for (int32_t n = static_cast<int32_t>(values.size()) - 1; n >= 1; --n) {
    const int32_t k = random.Range(0, n);
    std::swap(values[n], values[k]);
  }
}

void RidodEzora::ClickBonus(Vec3 position) {
  Camera* camera = bonusInfo.bonusCamera.get();
  if (!camera) return;
  GameObject* hit = ObjectAtScreenPoint(engine(), *camera, {position.x, position.y}, kBonusRayLength);
  if (!hit || hit->tag() != kPickableTag) return;
  GameObject& chest = *hit;

  if (audioInfo.size() > kChestSound && audioInfo[kChestSound].audioClip.valid())
    if (auto* source = camera->gameObject().GetComponent<AudioSource>()) {
      source->SetVolume(audioInfo[kChestSound].audioVolume);
      source->PlayOneShot(audioInfo[kChestSound].audioClip);
    }
  if (auto* value = chest.GetComponent<BonusObjectValue>()) {
    bonusWinnings += value->Value;
    value->displayValue = true;
    if (winPresenter) winPresenter->RisePrize(chest.position(), value->Value);
  }
  if (auto* renderer = chest.GetComponent<SpriteRenderer>()) closedChest = renderer->sprite;
  ShowSprite(&chest, openChest);
  MarkPicked(chest);
  if (auto* collider = chest.GetComponent<Collider3D>()) collider->enabled = false;

  picks -= 1;
  if (bonusInfo.bonusAmountText) bonusInfo.bonusAmountText->text = std::to_string(picks);
  StartSequence(CheckPicks());
}

Task RidodEzora::CheckPicks() {
  // Tests for exactly 0, so a count still above it, or already below it, starts no ending.
  if (picks != 0) co_return;
  co_await Seconds(kLastPickDelay);
  StartSequence(EndBonusGame());
}

Task RidodEzora::EndBonusGame() {
  picks = 0;
  if (profile() && profile()->winDoubleBet) setDefaultButtonLeaderBoard();
  SetShown(bonusInfo.bonusInfoParent, false);
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) {
    if (!item.object) continue;
    ShowChestForReveal(*item.object);
    if (auto* value = item.object->GetComponent<BonusObjectValue>()) value->displayValue = true;
  }
  ShowBonusTotal(true);
  co_await Seconds(kRevealSeconds);

  ShowBonusTotal(false);
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) {
    item.valueOpacity = 0;
    item.picked = false;
    SetShown(item.highlight, false);
    if (!item.object) continue;
    SetChestPickable(*item.object, false);
    if (auto* value = item.object->GetComponent<BonusObjectValue>()) value->displayValue = false;
  }
  GameObject* background = bonusInfo.bonusBackground.get();
  if (background)
    if (auto* animation = background->GetComponent<Animation>(); animation && animation->HasClip("BonusEnd"))
      animation->Play("BonusEnd");
  if (audioInfo.size() > kEndSound && audioInfo[kEndSound].audioClip.valid()) PlayBonusSound(kEndSound);
  co_await Seconds(kEndSoundSeconds);

  if (UserData* user = profile()) {
    user->inBonusGame = false;
    user->winDoubleBet = false;
  }
  if (slotCamera)
    if (auto* camera = slotCamera->GetComponent<Camera>()) camera->enabled = true;
  fadeValue = 1;
  AddCoins(bonusWinnings, true);
  displayWinningEffects = true;
  bonusWinnings = 0;
  UpdateText();
  if (background)
    if (auto* music = background->GetComponent<AudioSource>(); music && music->isPlaying()) music->Stop();
  for (ReelInfo& reel : reelInfo) SetShown(reel.reel, true);
  CloseChest();

  UserData* user = profile();
  if (!user) co_return;
  if (InterstitialAfterBonus(*user)) co_await Seconds(kInterstitialWait);
}

void RidodEzora::MarkPicked(GameObject& chest) {
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) {
    if (item.object.get() != &chest) continue;
    item.picked = true;
    SetShown(item.highlight, true);
  }
}

void RidodEzora::ShowBonusTotal(bool shown) {
  SetShown(bonusInfo.bonusTotalObject, shown);
  if (shown) StartSequence(CountBonusTotal(bonusWinnings));
}

// The total climbs from 0 with an ease-out while the reveal shows.
Task RidodEzora::CountBonusTotal(float total) {
  const float step = std::max(engine().deltaTime(), 1e-4f);
  const int32_t frames = std::max(1, static_cast<int32_t>(std::ceil(kTotalCountSeconds / step)));
  for (int32_t f = 1; f <= frames; ++f) {
    if (!bonusInfo.bonusTotalObject || !bonusInfo.bonusTotalObject->activeSelf()) co_return;
    const float t = static_cast<float>(f) / static_cast<float>(frames);
    if (bonusInfo.bonusTotalText) bonusInfo.bonusTotalText->text = FormatWhole(std::round(total * (1 - (1 - t) * (1 - t))));
    if (f < frames) co_await NextFrame();
  }
}

// The closed picture of the chest picked last serves for all of them; ShowSprite skips a missing
// chest.
void RidodEzora::CloseChest() {
  if (!closedChest.valid()) return;  // no chest was opened yet
  for (BonusItemInfo& item : bonusInfo.bonusItemInfo) ShowSprite(item.object.get(), closedChest);
}

// Pictures in fadeObjects follow fadeValue at one unit of opacity per second; the bonus music
// rises as the chest screen comes in.
void RidodEzora::FadeBonusPictures() {
  const float step = engine().deltaTime();
  for (const Ref<SpriteRenderer>& picture : bonusInfo.fadeObjects) {
    if (!picture || picture->color.a == fadeValue) continue;
    picture->color.a = MoveTowards(picture->color.a, fadeValue, step);
  }
  UserData* user = profile();
  if (!user || !user->inBonusGame || !bonusInfo.bonusBackground) return;
  if (auto* music = bonusInfo.bonusBackground->GetComponent<AudioSource>())
    music->SetVolume(MoveTowards(music->volume, 1 - fadeValue, step));
}

}  // namespace sv
