// The profile's saved state: booleans and date-times, SavePrefs/LoadPrefs, first and later runs,
// pause/resume/quit, and stores holding values the profile cannot read.
#include <gtest/gtest.h>

#include "platform/pref_store.h"
#include "profile/pref_keys.h"
#include "profile/user_data.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::ProfileWorld;
using test::SavedState;
using test::Scramble;
using Value = MemoryPrefStore::Value;

// Passes every call to a memory store and records writes and flushes in order.
class RecordingStore final : public PrefStore {
 public:
  // Each setter records the type and key before forwarding, and leaves the value out, so a test
  // can compare the whole sequence of writes without formatting numbers.
  bool SetInt(const std::string& k, int32_t v) override {
    calls.push_back("int " + k);
    return inner.SetInt(k, v);
  }
  bool SetFloat(const std::string& k, float v) override {
    calls.push_back("float " + k);
    return inner.SetFloat(k, v);
  }
  bool SetString(const std::string& k, const std::string& v) override {
    calls.push_back("string " + k);
    return inner.SetString(k, v);
  }
  int32_t GetInt(const std::string& k, int32_t f) const override { return inner.GetInt(k, f); }
  float GetFloat(const std::string& k, float f) const override { return inner.GetFloat(k, f); }
  std::string GetString(const std::string& k, const std::string& f) const override { return inner.GetString(k, f); }
  bool HasKey(const std::string& k) const override { return inner.HasKey(k); }
  bool DeleteKey(const std::string& k) override { return inner.DeleteKey(k); }
  // Answers true on its own and does not forward to `inner`; what a test can see of a flush is its
  // place among the recorded writes.
  bool Flush() override {
    calls.push_back("flush");
    return true;
  }
  std::string Describe(const std::string& k) const override { return inner.Describe(k); }
  MemoryPrefStore inner;
  // Setters and flushes in the order they arrive; reads and DeleteKey leave no trace here. A test
  // clears the list to drop what was written during setup.
  std::vector<std::string> calls;
};

TEST(UserPrefsTest, BooleansAreOneOrZeroAndOnlyExactlyOneReadsTrue) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  struct Case {
    const char* name;
    // nullopt leaves the key out of the store altogether, which is a different case from a stored
    // value of the wrong type.
    std::optional<Value> stored;
    bool expected;
  };
  const Case cases[] = {
      {"0", Value{int32_t{0}}, false},        {"1", Value{int32_t{1}}, true},
      {"2", Value{int32_t{2}}, false},        {"-1", Value{int32_t{-1}}, false},
      {"missing", std::nullopt, false},       {"float 1", Value{1.0f}, false},
      {"text 1", Value{std::string("1")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row must start without the key. Otherwise the "missing" row would read the -1 left by
    // the row before it, and would still pass because -1 also reads false.
    device.memory.DeleteKey("Flag");
    // Writes the raw value directly, since SetBoolPrefs could not put a 2, a float or a text under
    // the key.
    if (c.stored) device.memory.raw()["Flag"] = *c.stored;
    EXPECT_EQ(profile.GetBoolPrefs("Flag"), c.expected);
  }
  profile.SetBoolPrefs("Flag", true);
  // The comparison covers the stored type as well as the number, so a float 1 or the text "1"
  // would fail here.
  EXPECT_EQ(device.memory.raw()["Flag"], Value{int32_t{1}});
  profile.SetBoolPrefs("Flag", false);
  EXPECT_EQ(device.memory.raw()["Flag"], Value{int32_t{0}});
}

TEST(UserPrefsTest, AMissingDateTimeBecomesNowAndStaysStored) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  // The read has a side effect: with no key present it returns the current time and also writes
  // it, as the next checks show.
  const DateTime first = profile.GetTimePrefs("Moment");
  EXPECT_EQ(first, LocalNow(world.clock()));
  const std::string text = device.memory.GetString("Moment");
  EXPECT_EQ(text, EncodeDateTime(first, world.clock()));
  EXPECT_EQ(text.front(), '-');
  // With the clock moved on, a second read that made up a new "now" would differ from `first`.
  // Without this step the test could not tell a stored moment from a fresh one.
  world.clock().Advance(500);
  EXPECT_EQ(profile.GetTimePrefs("Moment"), first);
  EXPECT_EQ(device.memory.GetString("Moment"), text);
}

TEST(UserPrefsTest, ADamagedDateTimeIsTreatedAsMissingAndLogged) {
  struct Case {
    const char* name;
    Value stored;
  };
  const Case cases[] = {{"not a number", std::string("yesterday")},
                        {"trailing text", std::string("-8602016068854775808x")},
                        {"an int", int32_t{42}},
                        {"a float", 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new device and world for each row keep the log to that row alone, which the count of
    // exactly one line depends on.
    Device device;
    // The damaged value has to be in place before MakeProfile, which already reads this key: the
    // field is checked right after it with no other call between.
    device.memory.raw()[kLastFreeBonus] = c.stored;
    ProfileWorld world(device);
    UserData& profile = world.MakeProfile();
    EXPECT_EQ(profile.lastFreeBonusDate, LocalNow(world.clock()));
    // The damaged value is also replaced in the store, so a later run finds a readable date.
    EXPECT_EQ(device.memory.GetString(kLastFreeBonus), EncodeDateTime(LocalNow(world.clock()), world.clock()));
    EXPECT_EQ(world.LinesStartingWith("Pref LastFreeBonus holds ").size(), 1u);
  }
}

TEST(UserPrefsTest, SetLastFreeBonusStoresNow) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  // MakeProfile has already stored a date for this key, so the clock must move before the call or
  // an unchanged old date would pass.
  world.clock().Advance(7200);
  profile.setLastFreeBonus();
  EXPECT_EQ(profile.lastFreeBonusDate, LocalNow(world.clock()));
  EXPECT_EQ(DecodeDateTime(device.memory.GetString(kLastFreeBonus), world.clock()), LocalNow(world.clock()));
}

TEST(UserPrefsTest, SavePrefsWritesTheFourteenKeysInOrderThenFlushes) {
  Device device;
  RecordingStore store;
  // The recording store has to be in the device before the world and the profile are built on it.
  device.store = &store;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  // The fractions used here (.5 and .25) are exact in binary, so the values can be compared for
  // equality after the round trip.
  profile.coins = 1234.5f;
  profile.currentBet = 3;
  profile.bonusGame = 2;
  profile.interstitialCounter = 1;
  profile.interstitialBonusCounter = 5;
  profile.freeBonusActive = true;
  profile.doubleWinPayout = true;
  profile.doubleWinPayoutTimer = 42.25f;
  profile.isMoreBonus = true;
  profile.tempBonusFrequency = 2;
  profile.moreBonusTimer = 77.5f;
  profile.isMoreScatter = true;
  profile.tempScatterFrequency = 1;
  profile.moreScatterTimer = 12;
  // Drops the calls made while the profile was being set up, so the list begins with the first
  // write of SavePrefs.
  store.calls.clear();
  profile.SavePrefs();
  // Booleans go out as ints and CurrentBet as a float although it is set to a whole number. Keys
  // are matched by exact case, including the lower-case start of interstitialBonusCounter. The
  // single flush comes last, after all fourteen writes.
  const std::vector<std::string> expected = {
      "float Coins", "float CurrentBet", "int BonusGame", "int InterstitialCounter",
      "int interstitialBonusCounter", "int FreeBonusActive", "int DoubleWinPayout",
      "float DoubleWinPayoutTimer", "int IsMoreBonus", "int TempBonusFrequency", "float MoreBonusTimer",
      "int IsMoreScatter", "int TempScatterFrequency", "float MoreScatterTimer", "flush"};
  EXPECT_EQ(store.calls, expected);
  EXPECT_TRUE(world.Logged("User prefs saved"));

  // Read back into a profile whose fields were changed since.
  const SavedState saved = SavedState::Of(profile);
  // The snapshot is taken before the scramble. A field that LoadPrefs forgot would keep its
  // scrambled value and break the comparison with `saved`.
  Scramble(profile);
  // These three have no key among the fourteen, so they get known values after the scramble and
  // must still hold them once LoadPrefs has run.
  profile.fluxCoins = 11;
  profile.level = 12;
  profile.experience = 13;
  profile.LoadPrefs();
  EXPECT_TRUE(world.Logged("User prefs loaded"));
  EXPECT_EQ(SavedState::Of(profile), saved);
  EXPECT_EQ(profile.fluxCoins, 11) << "LoadPrefs leaves the display, level and experience alone";
  EXPECT_EQ(profile.level, 12);
  EXPECT_EQ(profile.experience, 13);
}

}  // namespace
}  // namespace sv
