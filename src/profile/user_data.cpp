#include "profile/user_data.h"

#include "ads/ads.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "profile/pref_keys.h"

namespace sv {

namespace {

constexpr int32_t kFreeBonusPeriodSeconds = 10800;     // three hours
constexpr int32_t kNotificationPeriodSeconds = 172800;  // two days
constexpr float kFirstFreeBonusCheckTimer = 4.6f;       // first check 0.4 s after the first frame
constexpr int32_t kRatingStartsBetweenPrompts = 8;
constexpr int32_t kRatingPromptStart = 3;

}  // namespace

// --- Creation ---------------------------------------------------------------------------------------

void UserData::OnCreate() {
  doubleWinEnabled = true;
  betScore = BetScore{};
  wheelScore = WheelScore{};
  memoryScore = MemoryScore{};
  freeBonusPeriod = kFreeBonusPeriodSeconds;
  notificationPeriod = kNotificationPeriodSeconds;
  engine().log().Info("UserData created");

  Ads& manager = gameObject().AddComponent<Ads>();
  ads = manager.RefTo(&manager);
  engine().MarkPersistent(gameObject());

  if (!engine().prefs().HasKey(kCoins)) WriteFirstRunValues();
  LoadPrefs();
  intervalTimer = kFirstFreeBonusCheckTimer;
  lastFreeBonusDate = GetTimePrefs(kLastFreeBonus);
  ReadRatingCounters();
  ReadProgress();
  SetExpBarScale();
  userIconsSet = false;
  UpdateUserInfo();
  SetNotification();
}

// The rating prompt comes on the 3rd start and whenever the start counter reaches 8 (it restarts
// at 3 after each prompt); accepting the prompt adds 10, so 8 is never reached again.
void UserData::ReadRatingCounters() {
  PrefStore& prefs = engine().prefs();
  reviewCounter = ReadInt(kReviewCounter, kFirstRunReviewCounter);
  counterrateUs = ReadInt(kRateUsCounter, kFirstRunRateUsCounter);
  if (!rateusactive) {
    counterrateUs += 1;
    NextrateUs = kRatingStartsBetweenPrompts;
    engine().log().Info("Rate Us " + std::to_string(counterrateUs));
  }
  if (reviewCounter == kRatingPromptStart || counterrateUs == NextrateUs) {
    review = true;
    counterrateUs = kRatingPromptStart;
  }
  engine().log().Info("Review counter " + std::to_string(reviewCounter));
  reviewCounter += 1;
  prefs.SetInt(kRateUsCounter, counterrateUs);
  prefs.SetInt(kReviewCounter, reviewCounter);
}

void UserData::ReadProgress() {
  level = ReadInt(kLevel, kFirstRunLevel);
  experience = ReadFloat(kExperience, kFirstRunExperience);
  lastLevelExperience = ReadFloat(kLastLevelExperience, kFirstRunLastLevelExperience);
  experienceToLevel = ReadFloat(kExperienceToLevel, kFirstRunExperienceToLevel);
  fluxCoins = coins;
}

Task UserData::OnFirstActivation() {
  nextDoubleWinPopup = 25;
  counterDoubleWin = 15;
  nextBonus = 30;
  engine().log().Info("UserData variable");
  return {};
}

// --- Every frame --------------------------------------------------------------------------------------

void UserData::OnFrame() {
  CountUpDisplay();
  ClampDisplayToBalance();
  EndCountUpSound();
  CheckFreeBonus();
  CountDownDoubleWinPayout();
}

// --- App lifecycle --------------------------------------------------------------------------------------

void UserData::OnPause(bool paused) {
  if (paused) {
    SavePrefs();
    engine().log().Info("User on pause True save prefs");
  } else {
    LoadPrefs();
    engine().log().Info("User on pause False load prefs");
  }
  SetNotification();
}

void UserData::OnQuit() {
  engine().log().Info("UserData quit");
  SavePrefs();
  SetNotification();
}

// --- Lookup ---------------------------------------------------------------------------------------------

AudioSource* UserData::audioSource() const { return gameObject().GetComponent<AudioSource>(); }

UserData* FindProfile(Engine& engine) {
  GameObject* player = engine.FindWithTag("Player");
  return player ? player->GetComponent<UserData>() : nullptr;
}

}  // namespace sv
