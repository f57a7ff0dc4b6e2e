#pragma once
// A bare engine with a profile made the way the slot scene makes it: the profile object (tagged
// "Player", with an AudioSource) and its three text displays and experience bar, all linked before
// the profile's creation runs. The store and the wall clock can outlive one world, so a test can
// quit and start again on the same saved state.
#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/rendering.h"
#include "platform/services.h"
#include "profile/user_data.h"
#include "support/engine_world.h"
#include "support/temp_dir.h"

namespace sv::test {

// 2024-03-01 12:00:00 UTC.
inline WallClock::TimePoint MarchFirstNoon() {
  using namespace std::chrono;
  return sys_days(year{2024} / 3 / 1) + hours(12);
}
inline constexpr int64_t kMarchFirstNoonTicks = 638'448'912'000'000'000;

inline const AudioClip kLoopClip{"coins_loop", 1.0f};
inline const AudioClip kEndClip{"coins_end", 0.5f};

// The saved state and the clock of one player's device, kept across app starts.
struct Device {
  explicit Device(int64_t utcOffset = 0) : clock(MarchFirstNoon(), utcOffset) {}
  MemoryPrefStore memory;
  PrefStore* store = &memory;  // point elsewhere (an SQLite store) to use that instead
  ManualClock clock;
};

// One app start on a device.
class ProfileWorld {
 public:
  explicit ProfileWorld(Device& device, NotificationService* notifications = nullptr)
      : device_(device) {
    world_.services.prefs = device.store;
    world_.services.clock = &device.clock;
    world_.services.notifications = notifications ? notifications : &localNotifications_;
    engine_ = &world_.engine();
  }

  // Builds the displays and the profile; the profile's creation runs when the build ends.
  UserData& MakeProfile() {
    {
      Engine::BuildScope scope(*engine_);
      coinText_ = &engine_->CreateObject("CoinText").AddComponent<TextMesh>();
      levelText_ = &engine_->CreateObject("LevelText").AddComponent<TextMesh>();
      expText_ = &engine_->CreateObject("ExpText").AddComponent<TextMesh>();
      GameObject& bar = engine_->CreateObject("ExpBar");
      bar.transform.localScale = {1, 2, 3};
      expBar_ = &bar.AddComponent<SpriteRenderer>();
      GameObject& object = engine_->CreateObject("UserData(Clone)");
      object.SetTag("Player");
      object.AddComponent<AudioSource>();
      profile_ = &object.AddComponent<UserData>();
      profile_->coinText = coinText_->gameObject().GetRef<TextMesh>();
      profile_->levelText = levelText_->gameObject().GetRef<TextMesh>();
      profile_->expText = expText_->gameObject().GetRef<TextMesh>();
      profile_->expBar = bar.GetRef<SpriteRenderer>();
      profile_->audioInfo = {{"loop", 0.6f, kLoopClip}, {"end", 0.9f, kEndClip}};
    }
    return *profile_;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Step();
  }
  // As many frames as `seconds` of game time.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  bool Logged(const std::string& line) const { return world_.Logged(line); }
  // Logged lines that start with `prefix`.
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
    return world_.LinesStartingWith(prefix);
  }

  Engine& engine() { return *engine_; }
  UserData& profile() { return *profile_; }
  PrefStore& prefs() { return *device_.store; }
  ManualClock& clock() { return device_.clock; }
  RecordingAudioSink& audio() { return world_.audio; }
  LocalNotificationService& notifications() { return localNotifications_; }
  Log& log() { return world_.log; }
  const std::string& coinText() const { return coinText_->text; }
  const std::string& levelText() const { return levelText_->text; }
  const std::string& expText() const { return expText_->text; }
  Vec3 expBarScale() const { return expBar_->gameObject().transform.localScale; }
  AudioSource& audioSource() { return *profile_->audioSource(); }

 private:
  Device& device_;
  LocalNotificationService localNotifications_;
  EngineWorld world_{EngineWorld::Setup{.gameData = false}};  // torn down before the services above
  Engine* engine_ = nullptr;
  UserData* profile_ = nullptr;
  TextMesh* coinText_ = nullptr;
  TextMesh* levelText_ = nullptr;
  TextMesh* expText_ = nullptr;
  SpriteRenderer* expBar_ = nullptr;
};

// The fourteen saved fields.
struct SavedState {
  float coins, currentBet;
  int32_t bonusGame, interstitialCounter, interstitialBonusCounter;
  bool freeBonusActive, doubleWinPayout;
  float doubleWinPayoutTimer;
  bool isMoreBonus;
  int32_t tempBonusFrequency;
  float moreBonusTimer;
  bool isMoreScatter;
  int32_t tempScatterFrequency;
  float moreScatterTimer;
  static SavedState Of(const UserData& p) {
    return {p.coins, p.currentBet, p.bonusGame, p.interstitialCounter, p.interstitialBonusCounter,
            p.freeBonusActive, p.doubleWinPayout, p.doubleWinPayoutTimer, p.isMoreBonus,
            p.tempBonusFrequency, p.moreBonusTimer, p.isMoreScatter, p.tempScatterFrequency,
            p.moreScatterTimer};
  }
  friend bool operator==(const SavedState&, const SavedState&) = default;
  friend std::ostream& operator<<(std::ostream& out, const SavedState& s) {
    return out << "coins " << s.coins << " bet " << s.currentBet << " bonusGame " << s.bonusGame
               << " free " << s.freeBonusActive << " double " << s.doubleWinPayout << "/"
               << s.doubleWinPayoutTimer << " more " << s.isMoreBonus << "/" << s.moreBonusTimer;
  }
};

// Sets every saved field to a value no save wrote.
inline void Scramble(UserData& p) {
  p.coins = p.currentBet = p.doubleWinPayoutTimer = p.moreBonusTimer = p.moreScatterTimer = -1;
  p.bonusGame = p.interstitialCounter = p.interstitialBonusCounter = -1;
  p.tempBonusFrequency = p.tempScatterFrequency = -1;
  p.freeBonusActive = !p.freeBonusActive;
  p.doubleWinPayout = !p.doubleWinPayout;
  p.isMoreBonus = !p.isMoreBonus;
  p.isMoreScatter = !p.isMoreScatter;
}

}  // namespace sv::test
