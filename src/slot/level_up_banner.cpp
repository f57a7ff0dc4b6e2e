// The level-up moment of WinPresenter: the banner with the new level, what it opens (a machine
// of the lobby's level table with its picture, else where the next level lies), rays bursting
// behind it, a spray of stars and the level-up sound.
#include <string>

#include "platform/engine.h"
#include "platform/inspect.h"
#include "profile/coin_format.h"
#include "slot/win_presenter.h"

namespace sv {

namespace {
constexpr const char* kLevelUpClip = "LevelUp";
constexpr const char* kBurstClip = "Burst";
constexpr float kStarSeconds = 0.35f;
}  // namespace

void LevelUnlock::Inspect(FieldVisitor& v) {
  v.Field("level", level, AtLeast(1));
  v.Field("title", title);
  v.Field("icon", icon);
}

void WinPresenter::InspectLevelUp(FieldVisitor& v) {
  v.Field("levelUpBanner", levelUpBanner);
  v.Field("levelUpText", levelUpText);
  v.Field("levelUpReward", levelUpReward);
  v.Field("levelUpIcon", levelUpIcon);
  v.Field("levelUpBurst", levelUpBurst);
  v.Field("levelUpStars", levelUpStars);
  v.Field("unlocks", unlocks);
}

void WinPresenter::PresentLevelUp(int32_t level, float nextAt) {
  if (levelUpText) levelUpText->text = "LEVEL " + std::to_string(level);
  ShowReward(level, nextAt);
  PlayJingle(levelUpSound);
  StartSequence(ShowLevelUp());
  StartSequence(BurstStars());
}

void WinPresenter::ShowReward(int32_t level, float nextAt) {
  const LevelUnlock* opened = nullptr;
  for (const LevelUnlock& unlock : unlocks)
    if (unlock.level == level) opened = &unlock;
  if (levelUpReward)
    levelUpReward->text = opened ? opened->title + " UNLOCKED!" : "NEXT LEVEL AT " + FormatWhole(nextAt) + " XP";
  if (!levelUpIcon) return;
  levelUpIcon->enabled = opened && opened->icon.valid();
  if (opened) levelUpIcon->sprite = opened->icon;
}

Task WinPresenter::ShowLevelUp() {
  if (!levelUpBanner) co_return;
  const int32_t mine = ++levelUps_;
  levelUpBanner->SetActive(true);
  const float length = PlayAnimationClip(*levelUpBanner, kLevelUpClip);
  if (levelUpBurst) {
    levelUpBurst->SetActive(true);
    PlayAnimationClip(*levelUpBurst, kBurstClip);
  }
  co_await Seconds(length);
  if (mine != levelUps_) co_return;
  if (levelUpBanner) levelUpBanner->SetActive(false);
  if (levelUpBurst) levelUpBurst->SetActive(false);
}

Task WinPresenter::BurstStars() {
  if (!levelUpStars) co_return;
  levelUpStars->emitting = true;
  co_await Seconds(kStarSeconds);
  if (levelUpStars) levelUpStars->emitting = false;
}

}  // namespace sv
