/*
 * Brings the player's profile to life, steps it every frame and saves it when the app pauses or
 * quits. Creation fills the store on a first run, loads it into the fields and then draws the
 * displays from them, so each stage relies on the one before. The frame step settles the displayed
 * balance and its sound, then advances the free bonus and the double payout. Resuming runs
 * LoadPrefs again, while level and experience are read here at creation only.
 */
#include "profile/user_data.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "profile/pref_keys.h"
#include "profile/profile_parts.h"
#include "profile/saturating.h"
#include "profile/save_notice.h"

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
  // Both periods must be set before SetNotification below and the first frame, which read them.
  freeBonusPeriod = kFreeBonusPeriodSeconds;
  notificationPeriod = kNotificationPeriodSeconds;
  engine().log().Info("UserData created");

  // Parts are attached before the store is read, so an attach step can't count on the loaded
  // balance, level or experience.
  AttachProfileParts(engine(), gameObject());
  gameObject().AddComponent<SaveNotice>();
  engine().MarkPersistent(gameObject());

  // Has to precede LoadPrefs, which on a first run then finds the 500 starting coins.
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
  reviewCounter = ReadInt(kReviewCounter, kFirstRunReviewCounter, kReviewCounterRange);
  counterrateUs = ReadInt(kRateUsCounter, kFirstRunRateUsCounter, kRateUsCounterRange);
  if (!rateusactive) {
    counterrateUs = SaturatingAdd(counterrateUs, 1);
    NextrateUs = kRatingStartsBetweenPrompts;
    engine().log().Info("Rate Us " + std::to_string(counterrateUs));
  }
  // Tests reviewCounter before its increment: it is first stored as 1, so the 3rd start reads 3.
  // That start also sets counterrateUs to 3, and one step per start brings it to 8 on the 8th
  // start, then again on the 13th, unless the prompt is accepted.
  if (reviewCounter == kRatingPromptStart || counterrateUs == NextrateUs) {
    review = true;
    counterrateUs = kRatingPromptStart;
  }
  engine().log().Info("Review counter " + std::to_string(reviewCounter));
  reviewCounter = SaturatingAdd(reviewCounter, 1);
  prefs.SetInt(kRateUsCounter, counterrateUs);
  prefs.SetInt(kReviewCounter, reviewCounter);
}

void UserData::ReadProgress() {
  level = ReadInt(kLevel, kFirstRunLevel, kLevelRange);
  experience = ReadFloat(kExperience, kFirstRunExperience, kExperienceRange);
  lastLevelExperience = ReadFloat(kLastLevelExperience, kFirstRunLastLevelExperience, kLastLevelExperienceRange);
  experienceToLevel = ReadFloat(kExperienceToLevel, kFirstRunExperienceToLevel, kExperienceToLevelRange);
  CheckLevelSpan();
  // Needs the balance from LoadPrefs. If the display began lower, CountUpDisplay would start the
  // loop sound at launch.
  fluxCoins = coins;
}

// A level that starts at or past its own threshold would divide the bar by zero or less.
void UserData::CheckLevelSpan() {
  if (lastLevelExperience < experienceToLevel) return;
  engine().log().Warn("Pref " + std::string(kLastLevelExperience) + " holds " + FormatPrefFloat(lastLevelExperience) +
                      ", not below " + kExperienceToLevel + " " + FormatPrefFloat(experienceToLevel) + "; using " +
                      FormatPrefFloat(kFirstRunLastLevelExperience));
  // Corrects the field only; the store keeps its old value at this point.
  lastLevelExperience = kFirstRunLastLevelExperience;
}

Task UserData::OnFirstActivation() {
  nextDoubleWinPopup = kDoubleWinPopupPresses;
  counterDoubleWin = kFirstDoubleWinCounter;
  nextBonus = kBonusSpinPresses;
  engine().log().Info("UserData variable");
  return {};
}

// --- Every frame --------------------------------------------------------------------------------------

void UserData::OnFrame() {
  // The end sound depends on exact equality, which the two steps before it provide by assigning
  // the balance itself. With 1000 coins, 995 shown, speed 300 and a 0.02 s frame, 1001 is capped
  // to 1000 and the loop ends in that same frame.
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

// Gives nullptr both when no object has the tag and when the tagged object lacks a UserData, so
// callers must check.
UserData* FindProfile(Engine& engine) {
  GameObject* player = engine.FindWithTag("Player");
  return player ? player->GetComponent<UserData>() : nullptr;
}

}  // namespace sv
