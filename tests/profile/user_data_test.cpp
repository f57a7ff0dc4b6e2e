// The profile's creation, first activation and app lifecycle.
#include "profile/user_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "ads/ads.h"
#include "ads/ads_profile_part.h"
#include "platform/pref_store.h"
#include "profile/pref_keys.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::ProfileWorld;
using test::SavedState;
using test::Scramble;
using test::TempDir;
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
  // The bar's x scale is the share of the level already earned, here 0 of 1000. The 2 and 3 are
  // the y and z values the bar was built with, which must stay untouched.
  EXPECT_EQ(world.expBarScale(), (Vec3{0, 2, 3}));

  // The types are written out because the store tells an integer from a float. A review counter
  // held as 2.0f, for one, is refused as unreadable.
  const std::map<std::string, Value> expected = {
      {kCoins, 500.0f}, {kLevel, int32_t{1}}, {kExperience, 0.0f}, {kLastLevelExperience, 0.0f},
      {kExperienceToLevel, 1000.0f}, {kBonusGame, int32_t{4}}, {kInterstitialCounter, int32_t{0}},
      // Creation has already counted this start.
      {kReviewCounter, int32_t{2}}, {kRateUsCounter, int32_t{1}}};
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(key);
    EXPECT_EQ(device.memory.raw()[key], value);
  }
  // The first run stores the current time as the last collection, so the first free bonus is three
  // hours away.
  EXPECT_EQ(DecodeDateTime(device.memory.GetString(kLastFreeBonus), world.clock()), LocalNow(world.clock()));
  EXPECT_TRUE(world.Logged("Rate Us 1"));
}

TEST(UserDataTest, ALaterRunLoadsTheStoredProfile) {
  Device device;
  {
    ProfileWorld first(device);
    UserData& profile = first.MakeProfile();
    // 500 less 120 leaves the 380 expected after the restart. The 1250 experience passes the first
    // threshold of 1000, which makes level 2 with 1000 as its start and 2000 as its end.
    profile.AddCoins(-120, false, 0);
    profile.AddExperience(1250);
    profile.bonusGame = 2;
    // bonusGame was set straight on the field, so it needs the save made on quitting to reach the
    // next start.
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
  // 1250 is 250 into a level that runs from 1000 to 2000, so the bar has a quarter of its full x
  // scale of 148.5.
  EXPECT_FLOAT_EQ(second.expBarScale().x, 0.25f * 148.5f);
}

TEST(UserDataTest, TheRatingPromptComesOnThe3rd8thAnd13thStarts) {
  Device device;
  std::vector<int> prompted;
  // Each pass is one app start on the same device. Quit is not called, so the start counter has to
  // be stored during creation for the next pass to see it.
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
    // The prompt first comes on the third start, so this branch runs in the last pass. The raised
    // counter is written to the store by hand, since the profile that holds it ends with the pass.
    if (profile.review) {  // what the slot machine's accept does
      profile.counterrateUs += 10;
      profile.rateusactive = true;
      device.memory.SetInt(kRateUsCounter, profile.counterrateUs);
    }
  }
  // These starts include the 8th and 13th, where the prompt would come if it had not been
  // accepted.
  for (int start = 4; start <= 20; ++start) {
    ProfileWorld world(device);
    EXPECT_FALSE(world.MakeProfile().review) << "start " << start;
  }
}

TEST(UserDataTest, CreationAttachesTheAdManagerAndKeepsTheObjectAcrossScenes) {
  Device device;
  ProfileWorld world(device);
  // The ad part has to be added before the profile is made, because parts are attached only during
  // creation.
  AddAdsToProfiles(world.engine());
  UserData& profile = world.MakeProfile();
  EXPECT_EQ(profile.gameObject().GetComponents<Ads>().size(), 1u);
  EXPECT_TRUE(profile.gameObject().persistent());
  EXPECT_EQ(FindProfile(world.engine()), &profile);
  EXPECT_TRUE(world.Logged("UserData created"));
}

TEST(UserDataTest, FindProfileNeedsAnObjectTaggedPlayer) {
  Device device;
  ProfileWorld world(device);
  EXPECT_EQ(FindProfile(world.engine()), nullptr);
  // This object carries the right name but no tag, so a lookup by name would wrongly find it.
  world.engine().CreateObject("Player");  // the name does not count
  EXPECT_EQ(FindProfile(world.engine()), nullptr);
}

TEST(UserDataTest, FirstActivationSetsTheSpinCounters) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  // MakeProfile runs only the creation. The first activation comes with the first frame, so code
  // that reads these counters before then sees 0.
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
  // 10801 s are one more than the three hours, and the second of frames below includes the first
  // check at 0.4 s.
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
  // Two seconds of play leave the double-payout timer at a value that is no longer the round 300,
  // so the save has to keep its fraction.
  world.Seconds(2);
  world.engine().Pause(true);
  EXPECT_TRUE(world.Logged("User on pause True save prefs"));
  // The copy is taken after the pause, so it matches what the pause wrote. Later the fields are
  // compared exactly, floats included.
  const SavedState saved = SavedState::Of(profile);

  // Without this, a resume that loaded nothing would pass, as the fields would still hold their
  // old values. It also turns freeBonusActive to false, so the true expected at the end must come
  // from the store.
  Scramble(profile);
  world.engine().Pause(false);
  EXPECT_TRUE(world.Logged("User on pause False load prefs"));
  EXPECT_EQ(SavedState::Of(profile), saved);
  EXPECT_TRUE(profile.freeBonusActive);
}

TEST(UserDataTest, QuitSavesSoTheNextStartOnTheSameFileHasIt) {
  TempDir folder;
  Device device;
  Log storeLog;
  storeLog.SetEcho(false);
  // Declared outside the block, so the values outlive the first world and its store.
  SavedState saved{};
  {
    // The store comes before the world in this block and is therefore destroyed after it. Both are
    // closed before the same file is opened for the second start.
    auto store = OpenSqlitePrefStore(folder.path() / "prefs.db", &storeLog);
    device.store = store.get();
    ProfileWorld world(device);
    UserData& profile = world.MakeProfile();
    // These values must lie in the range that creation accepts. One outside it would be replaced
    // at the next start, and the comparison would fail for a reason other than saving.
    profile.currentBet = 4;
    profile.interstitialCounter = 2;
    profile.isMoreScatter = true;
    profile.moreScatterTimer = 3.5f;
    profile.tempScatterFrequency = 3;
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
  // The values go in past the typed setters, so they can have the wrong type or content. Text that
  // looks like a number, such as "1" for a flag, and a whole float for an integer counter count as
  // unreadable too.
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
  // The stored 2.0f would have been counted up to 3 had it been accepted. Replaced by 1 and
  // counted once, it gives 2.
  EXPECT_EQ(profile.reviewCounter, 2) << "read as the first-run 1, then counted";
  // The manual clock does not move during creation, so the replaced date can be compared for
  // equality with now.
  EXPECT_EQ(profile.lastFreeBonusDate, LocalNow(world.clock()));
  EXPECT_EQ(world.expText(), "0 / 1000");
  // Falling back quietly is not enough: each refused key must also be named in the log.
  for (const char* key : {kCoins, kLevel, kExperienceToLevel, kBonusGame, kFreeBonusActive,
                          kDoubleWinPayoutTimer, kReviewCounter, kLastFreeBonus}) {
    EXPECT_FALSE(world.LinesStartingWith(std::string("Pref ") + key + " holds ").empty()) << key;
  }
  // The balance is written again at its next change.
  profile.AddCoins(10, false, 0);
  // 500 plus 10 is stored as a float, which replaces the unreadable text.
  EXPECT_EQ(device.memory.raw()[kCoins], Value{510.0f});
}

TEST(UserDataTest, ADatabaseThatCannotBeReadIsKeptAsideAndTheGameStartsAfresh) {
  TempDir folder;
  const auto file = folder.path() / "prefs.db";
  // 4096 bytes of 'x' lack the header of an SQLite database. The stream is a temporary that closes
  // at the end of this statement, so the bytes are in the file before the store opens it.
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
  // Read from the store itself and not from the profile, to show that the fresh database takes
  // writes: 500 plus 25.
  EXPECT_EQ(store->GetFloat(kCoins, 0), 525);
  std::vector<std::string> aside;
  // The damaged file is moved to a name with this beginning in the same folder. The rest of the
  // name is left open, so the folder has to be searched.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path().string());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0], std::ios::binary);
  // The file set aside must hold the same bytes as before, since it is the only copy of what the
  // player had.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::string(4096, 'x'));
  const auto lines = storeLog.TakeRecent();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("damaged"), std::string::npos) << lines.front();
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

// One hostile value in an otherwise healthy store, and what the profile makes of it.
struct HostileCase {
  const char* name;
  const char* key;
  // The type belongs to the case as well. It matches the type the key normally has, so the value
  // is refused for its range and not for its type.
  Value stored;
  // This looks at the profile after creation, which has already counted the start. A replaced
  // review counter therefore shows 2 and a replaced rating counter 1.
  std::function<bool(const UserData&)> usable;  // the field after creation
};

TEST(UserDataTest, StoredValuesOutsideWhatTheGameCanUseAreLoggedAndReplacedByFirstRunValues) {
  using F = std::numeric_limits<float>;
  // Some of these need more than a lower limit. NaN compares false with every number, a bet index
  // must be whole, and a level start of 5000 is wrong only beside its threshold of 1000. The
  // year-long payout of 3.2e7 s, about 370 days, stands against a boost that lasts 300 s.
  const HostileCase cases[] = {
      {"negative coins", kCoins, Value{-5.0f}, [](const UserData& p) { return p.coins == 500; }},
      {"NaN coins", kCoins, Value{F::quiet_NaN()}, [](const UserData& p) { return p.coins == 500; }},
      {"infinite coins", kCoins, Value{F::infinity()}, [](const UserData& p) { return p.coins == 500; }},
      {"coins past any balance", kCoins, Value{F::max()}, [](const UserData& p) { return p.coins == 500; }},
      {"level zero", kLevel, Value{int32_t{0}}, [](const UserData& p) { return p.level == 1; }},
      {"negative level", kLevel, Value{int32_t{-3}}, [](const UserData& p) { return p.level == 1; }},
      {"threshold zero", kExperienceToLevel, Value{0.0f}, [](const UserData& p) { return p.experienceToLevel == 1000; }},
      {"negative threshold", kExperienceToLevel, Value{-10.0f},
       [](const UserData& p) { return p.experienceToLevel == 1000; }},
      {"negative experience", kExperience, Value{-1.0f}, [](const UserData& p) { return p.experience == 0; }},
      {"level start past its threshold", kLastLevelExperience, Value{5000.0f},
       [](const UserData& p) { return p.lastLevelExperience == 0; }},
      {"bonus game 99", kBonusGame, Value{int32_t{99}}, [](const UserData& p) { return p.bonusGame == 4; }},
      {"bonus game -1", kBonusGame, Value{int32_t{-1}}, [](const UserData& p) { return p.bonusGame == 4; }},
      {"bet index -1", kCurrentBet, Value{-1.0f}, [](const UserData& p) { return p.currentBet == 0; }},
      {"bet index 1.5", kCurrentBet, Value{1.5f}, [](const UserData& p) { return p.currentBet == 0; }},
      {"bet index 1e30", kCurrentBet, Value{1e30f}, [](const UserData& p) { return p.currentBet == 0; }},
      {"bet index NaN", kCurrentBet, Value{F::quiet_NaN()}, [](const UserData& p) { return p.currentBet == 0; }},
      {"bonus frequency 99", kTempBonusFrequency, Value{int32_t{99}},
       [](const UserData& p) { return p.tempBonusFrequency == 0; }},
      {"bonus frequency INT_MAX", kTempBonusFrequency, Value{std::numeric_limits<int32_t>::max()},
       [](const UserData& p) { return p.tempBonusFrequency == 0; }},
      {"scatter frequency -1", kTempScatterFrequency, Value{int32_t{-1}},
       [](const UserData& p) { return p.tempScatterFrequency == 0; }},
      {"double payout for a year", kDoubleWinPayoutTimer, Value{3.2e7f},
       [](const UserData& p) { return p.doubleWinPayoutTimer == 0; }},
      {"negative more-bonus time", kMoreBonusTimer, Value{-5.0f}, [](const UserData& p) { return p.moreBonusTimer == 0; }},
      {"negative ad counter", kInterstitialCounter, Value{int32_t{-7}},
       [](const UserData& p) { return p.interstitialCounter == 0; }},
      {"negative review counter", kReviewCounter, Value{int32_t{-7}}, [](const UserData& p) { return p.reviewCounter == 2; }},
      {"negative rating counter", kRateUsCounter, Value{int32_t{-7}}, [](const UserData& p) { return p.counterrateUs == 1; }},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Device device;
    { ProfileWorld(device).MakeProfile(); }  // a healthy store from an earlier run
    // Only this key differs from a store the game wrote itself, so a wrong field or a log line can
    // be put down to it.
    device.memory.raw()[c.key] = c.stored;
    ProfileWorld world(device);
    const UserData& profile = world.MakeProfile();
    EXPECT_TRUE(c.usable(profile));
    // Exactly one line: the value must be reported, and only once per start.
    EXPECT_EQ(world.LinesStartingWith(std::string("Pref ") + c.key + " holds ").size(), 1u);
  }
}

TEST(UserDataTest, CountersAtTheIntLimitStayThereInsteadOfWrapping) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  Device device;
  { ProfileWorld(device).MakeProfile(); }
  // The reference stays connected to the store, so the check on the review counter below sees what
  // creation wrote back.
  auto& raw = device.memory.raw();
  raw[kLevel] = kMax;
  raw[kReviewCounter] = kMax;
  raw[kRateUsCounter] = kMax;
  // One short of the threshold of 1000 kept from the earlier run, so that a single point of
  // experience sets off a level-up.
  raw[kExperience] = 999.0f;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  EXPECT_EQ(profile.reviewCounter, kMax);
  EXPECT_EQ(profile.counterrateUs, kMax);
  EXPECT_EQ(raw[kReviewCounter], Value{kMax});
  // Adding 1 to the largest int32_t is undefined in C++, so the level has to be held at the limit
  // before it is raised.
  profile.AddExperience(1);  // reaches the threshold at the last level
  EXPECT_EQ(profile.level, kMax);
  EXPECT_EQ(world.levelText(), std::to_string(kMax));
  EXPECT_TRUE(world.LinesStartingWith("Pref ").empty()) << "the limits themselves are usable values";
}

TEST(UserDataTest, AReplacedThresholdDoesNotLevelUpAtEverySpin) {
  Device device;
  { ProfileWorld(device).MakeProfile(); }
  // With a threshold of 0, any experience would be enough for a new level. Creation replaces it by
  // 1000 but keeps the stored experience of 10, which is usable.
  device.memory.raw()[kExperienceToLevel] = 0.0f;
  device.memory.raw()[kExperience] = 10.0f;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  // Twenty spins of 3 add 60 to the stored 10. The 70 reached stays far below 1000, so the level
  // must not change.
  for (int spin = 0; spin < 20; ++spin) profile.AddExperience(3);
  EXPECT_EQ(profile.level, 1);
  EXPECT_EQ(world.expText(), "70 / 1000");
}

TEST(UserDataTest, ALastFreeBonusTheClockCannotHoldBecomesNow) {
  // Setting the top bit makes the number negative as a signed value: 500,000,000,000,000,000 less
  // 2^63 is -8,723,372,036,854,775,808. It is built unsigned and converted afterwards, because
  // shifting into the sign bit is clearer that way. The other large value is 2^62.
  const std::string beforeClocks = std::to_string(static_cast<int64_t>((uint64_t{1} << 63) | 500'000'000'000'000'000ull));
  for (const std::string& stored : {std::string("0"), std::string("4611686018427387904"), beforeClocks}) {
    SCOPED_TRACE(stored);
    Device device;
    { ProfileWorld(device).MakeProfile(); }
    device.memory.raw()[kLastFreeBonus] = stored;
    ProfileWorld world(device);
    UserData& profile = world.MakeProfile();
    EXPECT_EQ(profile.lastFreeBonusDate, LocalNow(world.clock()));
    // The line has to quote the stored text, so the log shows what was replaced.
    EXPECT_EQ(world.LinesStartingWith("Pref LastFreeBonus holds " + stored + ", not a date-time").size(), 1u);
    world.Seconds(6);  // the free-bonus check compares it with now: no overflow, not ready
    EXPECT_FALSE(profile.freeBonusActive);
  }
}

}  // namespace
}  // namespace sv
