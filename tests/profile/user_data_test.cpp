// The profile's creation, first activation and app lifecycle.
#include "profile/user_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ads/ads.h"
#include "platform/pref_store.h"
#include "profile/pref_keys.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::ProfileWorld;
using test::SavedState;
using test::Scramble;
using test::TempFolder;
using Value = MemoryPrefStore::Value;

TEST(UserDataTest, AFirstRunWritesTheFirstRunValuesAndShowsThem) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  EXPECT_EQ(profile.coins, 500);
  EXPECT_EQ(profile.fluxCoins, 500);
  EXPECT_EQ(profile.level, 1);
  EXPECT_EQ(profile.experience, 0);
  EXPECT_EQ(profile.lastLevelExperience, 0);
  EXPECT_EQ(profile.experienceToLevel, 1000);
  EXPECT_EQ(profile.bonusGame, 4);
  EXPECT_EQ(profile.interstitialCounter, 0);
  EXPECT_TRUE(profile.doubleWinEnabled);
  EXPECT_FALSE(profile.userIconsSet);
  EXPECT_EQ(world.coinText(), "500");
  EXPECT_EQ(world.levelText(), "1");
  EXPECT_EQ(world.expText(), "0 / 1000");
  EXPECT_EQ(world.expBarScale(), (Vec3{0, 2, 3}));

  const std::map<std::string, Value> expected = {
      {kCoins, 500.0f}, {kLevel, int32_t{1}}, {kExperience, 0.0f}, {kLastLevelExperience, 0.0f},
      {kExperienceToLevel, 1000.0f}, {kBonusGame, int32_t{4}}, {kInterstitialCounter, int32_t{0}},
      // Creation has already counted this start.
      {kReviewCounter, int32_t{2}}, {kRateUsCounter, int32_t{1}}};
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(key);
    EXPECT_EQ(device.memory.raw()[key], value);
  }
  EXPECT_EQ(DecodeDateTime(device.memory.GetString(kLastFreeBonus), world.clock()), LocalNow(world.clock()));
  EXPECT_TRUE(world.Logged("Rate Us 1"));
}

TEST(UserDataTest, ALaterRunLoadsTheStoredProfile) {
  Device device;
  {
    ProfileWorld first(device);
    UserData& profile = first.MakeProfile();
    profile.AddCoins(-120, false, 0);
    profile.AddExperience(1250);
    profile.bonusGame = 2;
    first.engine().Quit();
  }
  ProfileWorld second(device);
  UserData& profile = second.MakeProfile();
  EXPECT_EQ(profile.coins, 380);
  EXPECT_EQ(profile.fluxCoins, 380) << "no count-up at start";
  EXPECT_EQ(profile.level, 2);
  EXPECT_EQ(profile.experience, 1250);
  EXPECT_EQ(profile.lastLevelExperience, 1000);
  EXPECT_EQ(profile.experienceToLevel, 2000);
  EXPECT_EQ(profile.bonusGame, 2);
  EXPECT_EQ(second.coinText(), "380");
  EXPECT_EQ(second.levelText(), "2");
  EXPECT_EQ(second.expText(), "1250 / 2000");
  EXPECT_FLOAT_EQ(second.expBarScale().x, 0.25f * 148.5f);
}

TEST(UserDataTest, TheRatingPromptComesOnThe3rd8thAnd13thStarts) {
  Device device;
  std::vector<int> prompted;
  for (int start = 1; start <= 14; ++start) {
    ProfileWorld world(device);
    if (world.MakeProfile().review) prompted.push_back(start);
  }
  EXPECT_EQ(prompted, (std::vector<int>{3, 8, 13}));
}

TEST(UserDataTest, AnAcceptedRatingPromptNeverComesBack) {
  Device device;
  for (int start = 1; start <= 3; ++start) {
    ProfileWorld world(device);
    UserData& profile = world.MakeProfile();
    if (profile.review) {  // what the slot machine's accept does
      profile.counterrateUs += 10;
      profile.rateusactive = true;
      device.memory.SetInt(kRateUsCounter, profile.counterrateUs);
    }
  }
  for (int start = 4; start <= 20; ++start) {
    ProfileWorld world(device);
    EXPECT_FALSE(world.MakeProfile().review) << "start " << start;
  }
}

TEST(UserDataTest, CreationAttachesTheAdManagerAndKeepsTheObjectAcrossScenes) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  ASSERT_TRUE(profile.ads);
  EXPECT_EQ(profile.ads.get(), profile.gameObject().GetComponent<Ads>());
  EXPECT_TRUE(profile.gameObject().persistent());
  EXPECT_EQ(FindProfile(world.engine()), &profile);
  EXPECT_TRUE(world.Logged("UserData created"));
}

TEST(UserDataTest, FindProfileNeedsAnObjectTaggedPlayer) {
  Device device;
  ProfileWorld world(device);
  EXPECT_EQ(FindProfile(world.engine()), nullptr);
  world.engine().CreateObject("Player");  // the name does not count
  EXPECT_EQ(FindProfile(world.engine()), nullptr);
}

TEST(UserDataTest, FirstActivationSetsTheSpinCounters) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  EXPECT_EQ(profile.nextDoubleWinPopup, 0);
  world.Frames(1);
  EXPECT_EQ(profile.nextDoubleWinPopup, 25);
  EXPECT_EQ(profile.counterDoubleWin, 15);
  EXPECT_EQ(profile.nextBonus, 30);
  EXPECT_TRUE(world.Logged("UserData variable"));
}

TEST(UserDataTest, ResumeRestoresExactlyWhatThePauseSaved) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  world.clock().Advance(10801);
  world.Seconds(1);
  ASSERT_TRUE(profile.freeBonusActive) << "a free bonus became ready before the pause";
  profile.AddCoins(75, true, 2);
  profile.currentBet = 2;
  profile.bonusGame = 5;
  profile.interstitialBonusCounter = 1;
  profile.SetDoubleWinPayout();
  profile.isMoreBonus = true;
  profile.moreBonusTimer = 64.5f;
  profile.tempBonusFrequency = 3;
  world.Seconds(2);
  world.engine().Pause(true);
  EXPECT_TRUE(world.Logged("User on pause True save prefs"));
  const SavedState saved = SavedState::Of(profile);

  Scramble(profile);
  world.engine().Pause(false);
  EXPECT_TRUE(world.Logged("User on pause False load prefs"));
  EXPECT_EQ(SavedState::Of(profile), saved);
  EXPECT_TRUE(profile.freeBonusActive);
}

TEST(UserDataTest, QuitSavesSoTheNextStartOnTheSameFileHasIt) {
  TempFolder folder;
  Device device;
  Log storeLog;
  storeLog.SetEcho(false);
  SavedState saved{};
  {
    auto store = OpenSqlitePrefStore(folder.path() / "prefs.db", &storeLog);
    device.store = store.get();
    ProfileWorld world(device);
    UserData& profile = world.MakeProfile();
    profile.currentBet = 4;
    profile.interstitialCounter = 2;
    profile.isMoreScatter = true;
    profile.moreScatterTimer = 3.5f;
    profile.tempScatterFrequency = 7;
    world.engine().Quit();
    EXPECT_TRUE(world.Logged("UserData quit"));
    EXPECT_TRUE(world.Logged("User prefs saved"));
    saved = SavedState::Of(profile);
  }
  auto store = OpenSqlitePrefStore(folder.path() / "prefs.db", &storeLog);
  device.store = store.get();
  ProfileWorld world(device);
  EXPECT_EQ(SavedState::Of(world.MakeProfile()), saved);
}

TEST(UserDataTest, AStoreWithUnreadableValuesStartsWithDefaultsAndSaysWhatItFound) {
  Device device;
  auto& raw = device.memory.raw();
  raw[kCoins] = std::string("lots");
  raw[kLevel] = 2.5f;
  raw[kExperienceToLevel] = std::string("far");
  raw[kBonusGame] = std::string("two");
  raw[kFreeBonusActive] = std::string("1");
  raw[kDoubleWinPayoutTimer] = std::numeric_limits<float>::quiet_NaN();
  raw[kReviewCounter] = 2.0f;
  raw[kLastFreeBonus] = std::string("last tuesday");
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  EXPECT_EQ(profile.coins, 500);
  EXPECT_EQ(profile.level, 1);
  EXPECT_EQ(profile.experienceToLevel, 1000);
  EXPECT_EQ(profile.bonusGame, 4);
  EXPECT_FALSE(profile.freeBonusActive);
  EXPECT_EQ(profile.doubleWinPayoutTimer, 0);
  EXPECT_EQ(profile.reviewCounter, 2) << "read as the first-run 1, then counted";
  EXPECT_EQ(profile.lastFreeBonusDate, LocalNow(world.clock()));
  EXPECT_EQ(world.expText(), "0 / 1000");
  for (const char* key : {kCoins, kLevel, kExperienceToLevel, kBonusGame, kFreeBonusActive,
                          kDoubleWinPayoutTimer, kReviewCounter, kLastFreeBonus}) {
    EXPECT_FALSE(world.LinesStartingWith(std::string("Pref ") + key + " holds ").empty()) << key;
  }
  // The balance is written again at its next change.
  profile.AddCoins(10, false, 0);
  EXPECT_EQ(device.memory.raw()[kCoins], Value{510.0f});
}

TEST(UserDataTest, ADatabaseThatCannotBeReadIsKeptAsideAndTheGameStartsAfresh) {
  TempFolder folder;
  const auto file = folder.path() / "prefs.db";
  std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
  Log storeLog;
  storeLog.SetEcho(false);
  auto store = OpenSqlitePrefStore(file, &storeLog);
  Device device;
  device.store = store.get();
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  EXPECT_EQ(profile.coins, 500);
  EXPECT_EQ(world.coinText(), "500");
  profile.AddCoins(25, false, 0);
  EXPECT_EQ(store->GetFloat(kCoins, 0), 525);
  std::vector<std::string> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path().string());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::string(4096, 'x'));
  const auto lines = storeLog.TakeRecent();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("damaged"), std::string::npos) << lines.front();
}

}  // namespace
}  // namespace sv
