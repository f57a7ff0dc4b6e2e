#pragma once
// UserData: the player's one persistent profile — coins, experience and level, the counters and
// flags the slot machines use between spins, the timed boosts, the free bonus, the reminder, and
// the heads-up displays of coins, level and experience. It lives on a persistent object tagged
// "Player" (made from the slot scene's or the lobby's template as "UserData(Clone)").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/rendering.h"
#include "profile/audio_info.h"
#include "profile/bonus_holders.h"
#include "profile/date_time.h"
#include "profile/pref_range.h"

namespace sv {

class UserData : public Component {
  SV_COMPONENT(UserData)
 public:
  // --- Template (set in the profile template, never by code) ------------------------------------
  Ref<TextMesh> coinText;    // shows fluxCoins
  Ref<TextMesh> levelText;   // shows level
  Ref<TextMesh> expText;     // shows "experience / experienceToLevel"
  Ref<SpriteRenderer> expBar;  // horizontal scale shows progress within the level
  std::vector<AudioInfo> audioInfo;  // 0: count-up loop, 1: count-up end

  // The offer counters a run starts with: presses of Spin between double-payout offers, the
  // double-payout counter's first value and the presses before a bonus-spin offer is due.
  static constexpr int32_t kDoubleWinPopupPresses = 25;
  static constexpr int32_t kFirstDoubleWinCounter = 15;
  static constexpr int32_t kBonusSpinPresses = 30;

  // --- Record ---------------------------------------------------------------------------------
  bool userIconsSet = false;
  float coins = 0;
  float fluxCoins = 0;
  int32_t level = 0;
  float experience = 0;
  float lastLevelExperience = 0;
  float experienceToLevel = 0;
  int32_t incrementMuliplier = 0;
  bool doubleWinEnabled = false;
  bool doubleWinPayout = false;
  int32_t nextDoubleWinPopup = 0;
  int32_t counterDoubleWin = 0;
  float currentBet = 0;
  bool dataSaved = false;
  bool winDoubleBet = false;
  bool boolAfterBet = false;
  float coinsBet = 0;
  int32_t counterBonus = 0;
  int32_t nextBonus = 0;
  int32_t counterrateUs = 0;
  int32_t NextrateUs = 0;
  bool rateusactive = false;
  BetScore betScore;
  WheelScore wheelScore;
  MemoryScore memoryScore;
  bool isDoubleWinScene = false;
  bool isWheelScene = false;
  bool isMemoryScene = false;
  bool isHorceRace = false;
  int32_t reviewCounter = 0;
  bool review = false;
  float doubleWinPayoutTimer = 0;
  float moreBonusTimer = 0;
  int32_t tempBonusFrequency = 0;
  bool isMoreBonus = false;
  float moreScatterTimer = 0;
  int32_t tempScatterFrequency = 0;
  bool isMoreScatter = false;
  int32_t scattersLeft = 0;
  bool scatterSpinning = false;
  float totalFreeCoins = 0;
  bool freeBonusActive = false;
  int32_t bonusGame = 0;
  bool inExternalBonusGame = false;
  bool inBonusGame = false;
  int32_t interstitialCounter = 0;
  int32_t interstitialBonusCounter = 0;
  DateTime lastFreeBonusDate;
  Ref<GameObject> objCoinInfo;
  Ref<GameObject> objExpInfo;
  Ref<GameObject> objLevelInfo;

  // --- Operations -----------------------------------------------------------------------------
  // Adds `amount` (negative takes coins) and writes the balance to the store at once; with
  // `increment` the display counts up at speed × 10 coins per second, growing every frame.
  virtual void AddCoins(float amount, bool increment, int32_t speed);
  // Adds experience; at most one level is gained per call.
  virtual void AddExperience(float amount);
  virtual void UpdateUserInfo();
  virtual void SetDoubleWinPayout();
  virtual void ResetDoubleWinPayout();
  virtual void SavePrefs();
  virtual void LoadPrefs();
  virtual void SetBoolPrefs(const std::string& prefs, bool value);
  virtual bool GetBoolPrefs(const std::string& prefs);
  virtual void SetTimePrefs(const std::string& prefs, const DateTime& value);
  virtual DateTime GetTimePrefs(const std::string& prefs);
  virtual void setLastFreeBonus();
  virtual void SetNotification();
  // Writes the balance to the store now and logs whether it was kept; the slot machines call it
  // when they take a spin's price, so a kill after a losing spin never gives the price back.
  bool SaveBalance();

  // --- Engine hooks ---------------------------------------------------------------------------
  void OnCreate() override;
  Task OnFirstActivation() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void Inspect(FieldVisitor& v) override;

  // The audio source that plays the balance sounds (on the profile's object).
  AudioSource* audioSource() const;

 private:
  // Creation steps (user_data.cpp).
  void ReadRatingCounters();
  void ReadProgress();
  // First-run values and typed reads (user_prefs.cpp).
  void WriteFirstRunValues();
  // Writes the balance to the store and logs it as saved only when the store kept it.
  bool SaveCoins(float value);
  bool WriteBoolPref(const std::string& prefs, bool value);
  int32_t ReadInt(const char* key, int32_t fallback, IntRange range) const;
  float ReadFloat(const char* key, float fallback, FloatRange range) const;
  // The level's start below its threshold, else the first-run start (logged).
  void CheckLevelSpan();
  // The balance display and its sounds (coin_display.cpp).
  void CountUpDisplay();
  void ClampDisplayToBalance();
  void EndCountUpSound();
  void PlayLoopSound();
  void PlayEndSound();
  void ShowCoins();
  void SetExpBarScale();
  // Timed boosts and the free bonus (timed_boosts.cpp).
  void CheckFreeBonus();
  void CountDownDoubleWinPayout();

  float fluxInc = 0;
  float intervalTimer = 0;
  // The free bonus's state the log last reported: -1 none yet, 0 waiting, 1 ready.
  int32_t loggedFreeBonusState = -1;
  std::string lastFreeBonus;
  int32_t freeBonusPeriod = 0;
  int32_t notificationPeriod = 0;
};

// The profile of this process: the UserData of the object tagged "Player", or nullptr.
UserData* FindProfile(Engine& engine);

}  // namespace sv
