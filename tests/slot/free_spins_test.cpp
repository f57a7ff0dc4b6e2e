// Free spins: awarded at the last reel's stop from the pending count, the first one 2 seconds
// after the award, each further one 3 seconds after the previous spin has ended.
#include "slot_world.h"

namespace sv::test {
namespace {

constexpr std::array<int32_t, 9> kNothingPays = {1, 2, 3, 1, 2, 3, 10, 10, 10};

// Frames until a spin starts (spinning turns true).
int FramesUntilASpinStarts(SlotWorld& world) {
  return world.FramesUntil([&] { return world.slot().spinning; });
}

TEST(FreeSpins, AnAwardRunsTwoFreeSpinsAfterTwoAndThenThreeSeconds) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  UserData& profile = world.profile();
  slot.tempScatter = 2;
  world.SpinFace(kNothingPays, {0, 0, 0}, 9);
  EXPECT_EQ(profile.scattersLeft, 2);
  EXPECT_EQ(slot.tempScatter, 0);
  EXPECT_NEAR(slot.scatterTimer, 2, 1.01 / 60);  // counting down from the stop's own frame
  EXPECT_EQ(world.PlayCount("free_spins_award"), 1);
  const float coinsAfterPaidSpin = profile.coins;
  const float experienceAfterPaidSpin = profile.experience;

  // The first free spin starts 2 seconds after the award.
  world.Frames(1);
  EXPECT_TRUE(world.Shown("ScatterBadge"));
  EXPECT_EQ(world.TextOf("ScatterCount"), "2");
  const int first = 1 + FramesUntilASpinStarts(world);
  EXPECT_NEAR(first, 120, 2);
  EXPECT_EQ(profile.scattersLeft, 1);
  world.ForceFace(kNothingPays);
  world.FinishSpin();
  EXPECT_EQ(profile.coins, coinsAfterPaidSpin);            // free
  EXPECT_EQ(profile.experience, experienceAfterPaidSpin + 9);  // still the total bet

  // The second starts 3 seconds after the first has ended.
  const int second = FramesUntilASpinStarts(world);
  EXPECT_NEAR(second, 180, 2);
  EXPECT_EQ(profile.scattersLeft, 0);
  EXPECT_FALSE(world.Shown("ScatterBadge"));
  world.ForceFace(kNothingPays);
  world.FinishSpin();
  world.Seconds(5);
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(profile.coins, coinsAfterPaidSpin);
}

TEST(FreeSpins, TheSpinButtonIsRefusedWhileFreeSpinsRemain) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.profile().scattersLeft = 1;
  world.profile().inBonusGame = true;  // holds the free spin back
  const int32_t requests = world.profile().counterBonus;
  world.Press("Spin");
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(world.profile().counterBonus, requests);
}

TEST(FreeSpins, ABonusGameHoldsTheFreeSpinsBack) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.profile().scattersLeft = 1;
  slot.scatterTimer = 2;
  world.profile().inBonusGame = true;
  world.Seconds(4);
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(slot.scatterTimer, 2);
  world.profile().inBonusGame = false;
  const int frames = FramesUntilASpinStarts(world);
  EXPECT_NEAR(frames, 120, 2);
}

TEST(FreeSpins, APendingBonusTakesPrecedenceOverTheAwardSound) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  slot.tempScatter = 1;
  // Three bonus symbols on the middle line trigger a bonus game.
  world.SpinFace({1, 11, 2, 3, 11, 10, 10, 11, 1}, {0, 0, 0}, 9);
  EXPECT_EQ(slot.tempBonusState, 3);
  EXPECT_EQ(world.profile().scattersLeft, 1);
  EXPECT_EQ(world.PlayCount("free_spins_award"), 0);
  // While the bonus is pending the free spin waits.
  world.Seconds(3);
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(world.profile().scattersLeft, 1);
}

}  // namespace
}  // namespace sv::test
