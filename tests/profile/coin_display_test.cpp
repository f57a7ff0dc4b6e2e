// AddCoins and the balance display: the count-up, its sounds, jumps and losses.
#include <gtest/gtest.h>

#include "profile/coin_format.h"
#include "profile/pref_keys.h"
#include "profile/user_data.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::kEndClip;
using test::kLoopClip;
using test::ProfileWorld;

// The audio events of the profile's source since `from`, as "kind clip loop".
std::vector<std::string> SoundsSince(ProfileWorld& world, size_t from) {
  std::vector<std::string> out;
  const auto& events = world.audio().events;
  for (size_t i = from; i < events.size(); ++i) {
    // Events of other voices are skipped, so a sound from elsewhere in the world can't upset the
    // exact lists the tests compare.
    if (events[i].voice != world.audioSource().voice()) continue;
    out.push_back(events[i].kind + " " + events[i].clip + (events[i].loop ? " loop" : ""));
  }
  return out;
}

TEST(CoinDisplayTest, AGainCountsUpAtAGrowingSpeedWithTheLoopThenTheEndSound) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  world.Frames(1);
  // Taken after the first frame, so sounds from the profile's creation stay out of the comparison.
  const size_t soundsBefore = world.audio().events.size();

  // The stored balance changes inside the call, while the display only starts to move. The last
  // argument, 3, gives the starting speed of 30.
  profile.AddCoins(100, true, 3);
  EXPECT_EQ(profile.coins, 600);
  EXPECT_EQ(device.memory.GetFloat(kCoins), 600) << "written at once";
  EXPECT_TRUE(world.Logged("Coins saved 600"));
  EXPECT_EQ(profile.incrementMuliplier, 30);
  EXPECT_EQ(world.coinText(), "500") << "the display starts at the old balance";

  // Each frame moves the display by speed / 60 and then grows the speed by 100 / 500 + 4,
  // truncated: 30, 34, 38, ...
  float expected = 500;
  int32_t speed = 30;
  int frames = 0;
  while (profile.fluxCoins < profile.coins) {
    // Keeps a stuck display from looping forever. The count needs 49 frames: 48 of them add 99.2
    // coins, and the next one arrives.
    ASSERT_LT(++frames, 200);
    world.Frames(1);
    // Follows the same steps as the display. The first frame adds 30 / 60 and gives 500.5, the
    // second adds 34 / 60. The minimum stops the last step, 222 / 60 from about 599.2, at exactly
    // 600.
    expected = std::min(600.0f, expected + speed * world.engine().deltaTime());
    speed += 4;
    ASSERT_FLOAT_EQ(profile.fluxCoins, expected) << "frame " << frames;
    ASSERT_EQ(profile.incrementMuliplier, speed);
    ASSERT_EQ(world.coinText(), FormatWhole(profile.fluxCoins));
    // On the arriving frame the loop has already given way to the end sound, so the loop checks
    // hold just for the frames before it.
    if (profile.fluxCoins < profile.coins) {
      ASSERT_TRUE(world.audioSource().isPlaying());
      ASSERT_TRUE(world.audioSource().loop);
      ASSERT_EQ(world.audioSource().clip, kLoopClip);
      ASSERT_FLOAT_EQ(world.audioSource().volume, 0.6f);
    }
  }
  EXPECT_EQ(world.coinText(), "600");
  EXPECT_FALSE(world.audioSource().loop);
  EXPECT_EQ(world.audioSource().clip, kEndClip);
  EXPECT_FLOAT_EQ(world.audioSource().volume, 0.9f);
  EXPECT_EQ(SoundsSince(world, soundsBefore),
            (std::vector<std::string>{"play coins_loop loop", "play coins_end"}));
  // Two more seconds of frames show that the end sound is played once, not again on each frame at
  // the final balance.
  world.Seconds(2);
  EXPECT_EQ(SoundsSince(world, soundsBefore).size(), 2u) << "nothing more once the display has arrived";
}

TEST(CoinDisplayTest, ALossShowsOnTheNextFrameWithoutSound) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  world.Frames(1);
  const size_t soundsBefore = world.audio().events.size();
  profile.AddCoins(-50, false, 0);
  EXPECT_EQ(profile.coins, 450);
  EXPECT_EQ(device.memory.GetFloat(kCoins), 450);
  // Even without a count-up, a loss leaves the display alone until the next frame. A gain without
  // one changes it inside the call.
  EXPECT_EQ(world.coinText(), "500");
  world.Frames(1);
  EXPECT_EQ(profile.fluxCoins, 450);
  EXPECT_EQ(world.coinText(), "450");
  EXPECT_TRUE(SoundsSince(world, soundsBefore).empty());
}

TEST(CoinDisplayTest, AGainWithoutCountUpJumpsAndPlaysTheEndSound) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  world.Frames(1);
  const size_t soundsBefore = world.audio().events.size();
  // No frame runs between this call and the checks, so the jump and its sound must both come from
  // AddCoins itself.
  profile.AddCoins(250, false, 1);
  EXPECT_EQ(profile.fluxCoins, 750);
  EXPECT_EQ(world.coinText(), "750");
  EXPECT_EQ(SoundsSince(world, soundsBefore), (std::vector<std::string>{"play coins_end"}));
}

TEST(CoinDisplayTest, AJumpDuringACountUpStopsTheLoop) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  profile.AddCoins(1000, true, 1);
  world.Frames(3);
  ASSERT_TRUE(world.audioSource().loop);
  // Three frames in, the display is still far from 1500. This gain drops the rest of the count and
  // goes straight to the full balance, 500 + 1000 + 5.
  profile.AddCoins(5, false, 1);
  EXPECT_EQ(world.coinText(), "1505");
  EXPECT_FALSE(world.audioSource().loop);
  EXPECT_EQ(world.audioSource().clip, kEndClip);
}

TEST(CoinDisplayTest, EveryBalanceWriteIsInTheStoreWhenAddCoinsReturns) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  EXPECT_EQ(world.LinesStartingWith("Coins saved "), std::vector<std::string>{"Coins saved 500"}) << "first run";
  // The balance goes 500, 470, 482.5, 482.5, 1000482.5, 483.5. No frame runs in between, so a
  // write put off to the next frame would fail here.
  const float amounts[] = {-30, 12.5f, 0, 1e6f, -999999};
  for (float amount : amounts) {
    profile.AddCoins(amount, true, 2);
    EXPECT_EQ(device.memory.GetFloat(kCoins), profile.coins) << amount;
  }
  // One line from the first run and one for each amount make six, so adding 0 writes and logs as
  // well.
  EXPECT_EQ(world.LinesStartingWith("Coins saved ").size(), 1 + std::size(amounts));
}

}  // namespace
}  // namespace sv
