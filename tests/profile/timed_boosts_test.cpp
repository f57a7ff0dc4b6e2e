// The double-payout boost and the free bonus timing.
#include <gtest/gtest.h>

#include "platform/pref_store.h"
#include "profile/pref_keys.h"
#include "profile/user_data.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::ProfileWorld;
using test::TempDir;

// Stands in for the slot machine's camera: counts the messages it gets.
class MessageCounter final : public Component {
  SV_COMPONENT(MessageCounter)
 public:
  // The texts are kept in order, so a test can tell which message came as well as how often.
  void OnMessage(const std::string& message) override { received.push_back(message); }
  std::vector<std::string> received;
};

// A device whose last free bonus was collected `secondsAgo` before now.
void CollectedFreeBonusAgo(Device& device, double secondsAgo) {
  // A copy of the clock is turned back, so the device's own clock stays at now. The date is stored
  // as local time, and the copy serves for both reading and encoding it.
  ManualClock then = device.clock;
  then.Advance(-secondsAgo);
  device.memory.SetString(kLastFreeBonus, EncodeDateTime(LocalNow(then), then));
}

TEST(TimedBoostsTest, AFreeBonusDueIsReadyHalfASecondAfterStartAndTheSlotIsTold) {
  struct Case {
    double collectedAgo;
    bool ready;
  };
  // Three hours are 10800 s, so 10801 and 10799 lie one second either side of the limit. The
  // device has a UTC offset here, which makes a mix of local and UTC time show up.
  for (Case c : {Case{10801, true}, Case{86400 * 3, true}, Case{10799, false}, Case{0, false}}) {
    SCOPED_TRACE(c.collectedAgo);
    Device device(3600);
    CollectedFreeBonusAgo(device, c.collectedAgo);
    ProfileWorld world(device);
    auto& camera = world.engine().CreateObject("SlotCamera").AddComponent<MessageCounter>();
    UserData& profile = world.MakeProfile();
    // 0.35 s become 21 frames and the 0.1 s below 6 more. The first check at 0.4 s, or 24 frames,
    // falls between the two.
    world.Seconds(0.35);
    EXPECT_FALSE(profile.freeBonusActive) << "no check before 0.4 s";
    EXPECT_TRUE(camera.received.empty());
    world.Seconds(0.1);
    EXPECT_EQ(profile.freeBonusActive, c.ready);
    EXPECT_EQ(world.LinesStartingWith("Seconds since the last free bonus: ").size(), 1u);
    // Four more checks fall into these 20 s, at 5.4, 10.4, 15.4 and 20.4 s. The camera must still
    // have received its message only once.
    world.Seconds(20);
    EXPECT_EQ(profile.freeBonusActive, c.ready) << "stays ready until collected";
    EXPECT_EQ(camera.received, c.ready ? std::vector<std::string>{"ShowCollectBonus"} : std::vector<std::string>{});
  }
}

TEST(TimedBoostsTest, TheCheckRunsEveryFiveSecondsAgainstTheWallClock) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();  // first run: the first bonus comes three hours later
  world.Seconds(1);
  ASSERT_FALSE(profile.freeBonusActive);
  world.clock().Advance(10800.5);  // time away from the app counts
  // This brings game time to 5.0 s, just short of the second check at 5.4 s, and the half second
  // below passes it. Frames do not move the manual clock, so the logged time is exactly the
  // 10800.5 s advanced above.
  world.Seconds(4.0);
  EXPECT_FALSE(profile.freeBonusActive) << "the next check is 5 s after the first (0.4 s)";
  world.Seconds(0.5);
  EXPECT_TRUE(profile.freeBonusActive) << "no camera in this scene: the flag is set anyway";
  EXPECT_EQ(world.LinesStartingWith("Seconds since the last free bonus: ").back(),
            "Seconds since the last free bonus: 10800.5");
}

TEST(TimedBoostsTest, CollectingRestartsTheThreeHours) {
  Device device;
  CollectedFreeBonusAgo(device, 20000);
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  world.Seconds(1);
  ASSERT_TRUE(profile.freeBonusActive);
  profile.setLastFreeBonus();  // what the slot machine's collect does
  profile.freeBonusActive = false;
  // 10000 s after the collection is still under 10800, however many checks the 30 s of frames run.
  // The 801 s added later make 10801, and 5 s of frames are enough to reach the next check.
  world.clock().Advance(10000);
  world.Seconds(30);
  EXPECT_FALSE(profile.freeBonusActive);
  world.clock().Advance(801);
  world.Seconds(5);
  EXPECT_TRUE(profile.freeBonusActive);
}

// The check runs every 5 s, but the log only hears of a change: waiting, ready, waiting again.
TEST(TimedBoostsTest, TheFreeBonusCheckLogsOnlyWhenItsStateChanges) {
  Device device;
  CollectedFreeBonusAgo(device, 10000);
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  const auto logged = [&] { return world.LinesStartingWith("Seconds since the last free bonus: ").size(); };
  world.Seconds(60);
  EXPECT_EQ(logged(), 1u) << "twelve checks while waiting, one line";
  // The wait grows from 10000 to 11000 s, past the limit. The 6 s of frames that follow are longer
  // than the 5 s between checks, so one of them sees it.
  world.clock().Advance(1000);
  world.Seconds(6);
  ASSERT_TRUE(profile.freeBonusActive);
  EXPECT_EQ(logged(), 2u);
  profile.setLastFreeBonus();
  profile.freeBonusActive = false;
  world.Seconds(60);
  EXPECT_EQ(logged(), 3u) << "waiting again after the collection";
}

TEST(TimedBoostsTest, TheDoublePayoutLastsThreeHundredSecondsOfAppTime) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  profile.SetDoubleWinPayout();
  EXPECT_TRUE(world.Logged("DoubleWinPayout set"));
  EXPECT_EQ(profile.doubleWinPayoutTimer, 300);
  world.Seconds(200);
  world.clock().Advance(3600);  // wall-clock time does not count
  // 200 and 50 s of frames leave 50 of the 300. The tolerance covers the rounding of thousands of
  // small float steps.
  world.Seconds(50);
  EXPECT_NEAR(profile.doubleWinPayoutTimer, 50, 0.1);
  profile.SetDoubleWinPayout();  // a second offer restarts the 300 s
  EXPECT_EQ(profile.doubleWinPayoutTimer, 300);
  // 299.9 s are 17994 frames, and the 12 below bring the total to 18006, or 300.1 s. The end is
  // thus tested with 0.1 s to spare on both sides.
  world.Seconds(299.9);
  EXPECT_TRUE(profile.doubleWinPayout);
  EXPECT_FALSE(world.Logged("DoubleWinPayout reset"));
  world.Seconds(0.2);
  EXPECT_FALSE(profile.doubleWinPayout);
  EXPECT_TRUE(world.Logged("DoubleWinPayout reset"));
  // It ends at 0: a timer a frame below 0 was saved and refused as out of range at the next start.
  EXPECT_EQ(profile.doubleWinPayoutTimer, 0);
}

TEST(TimedBoostsTest, ADoublePayoutFlagWithoutItsTimerEndsAtOnceAndSavesAUsableTimer) {
  Device device;
  // Only the flag is stored, so the timer is missing and starts at 0.
  device.memory.SetInt("DoubleWinPayout", 1);
  {
    ProfileWorld world(device);
    UserData& profile = world.MakeProfile();
    world.Frames(2);
    EXPECT_FALSE(profile.doubleWinPayout);
    world.engine().Quit();
  }
  // The fallback of -1 tells a timer saved as 0 from one that was not saved at all.
  EXPECT_EQ(device.memory.GetFloat("DoubleWinPayoutTimer", -1), 0);
  ProfileWorld again(device);
  again.MakeProfile();
  // A stored timer that creation refuses is logged in a line with this beginning, so no such line
  // means the saved 0 was accepted.
  EXPECT_TRUE(again.LinesStartingWith("Pref DoubleWinPayoutTimer").empty());
}

TEST(TimedBoostsTest, ADoublePayoutResumesWithItsSecondsLeftAfterARestartAnHourLater) {
  TempDir folder;
  Log storeLog;
  storeLog.SetEcho(false);
  Device device;
  auto store = OpenSqlitePrefStore(folder.path() / "prefs.db", &storeLog);
  // The world takes the store pointer from the device in its constructor, so it has to be set
  // before a world is made.
  device.store = store.get();
  {
    ProfileWorld world(device);
    UserData& profile = world.MakeProfile();
    profile.SetDoubleWinPayout();
    world.Seconds(180);
    world.engine().Quit();
  }
  // The first world holds a plain pointer to this store and must be gone before the store is
  // closed. Opening the file again makes the second start read what reached the disk.
  store.reset();
  device.clock.Advance(3600);
  store = OpenSqlitePrefStore(folder.path() / "prefs.db", &storeLog);
  device.store = store.get();
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  EXPECT_TRUE(profile.doubleWinPayout);
  // 180 of the 300 s were played, which leaves 120. The hour on the wall clock takes nothing off.
  EXPECT_NEAR(profile.doubleWinPayoutTimer, 120, 0.1);
  world.Seconds(119.9);
  EXPECT_TRUE(profile.doubleWinPayout);
  world.Seconds(0.2);
  EXPECT_FALSE(profile.doubleWinPayout);
}

}  // namespace
}  // namespace sv
