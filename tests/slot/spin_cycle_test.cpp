// The spin: its price, experience and refusals, the reel motion (70 and 15 units per second), the
// stops from left to right, the overshoot and spring-back, the running reels' blur, and the paid
// face at rest.
#include "slot_world.h"

namespace sv::test {
namespace {

// Middle line 4, 4, 4 (50 coins per coin of line bet); no other line of the nine pays.
constexpr std::array<int32_t, 9> kTopSevensOnTheMiddleLine = {1, 4, 2, 3, 4, 10, 10, 4, 1};

TEST(SpinCycle, AFullSpinPaysTheForcedFaceWhenTheLastReelStopsAndRestsOnIt) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  UserData& profile = world.profile();
  ASSERT_EQ(profile.coins, 500);
  world.ForceFace(kTopSevensOnTheMiddleLine);
  world.Press("Spin");  // 9 lines at 1 coin per line

  // Accepted at once, paid for after 0.4 seconds.
  EXPECT_TRUE(slot.spinning);
  EXPECT_EQ(profile.coins, 500);
  world.Seconds(0.4);
  EXPECT_EQ(profile.coins, 491);
  EXPECT_EQ(profile.fluxCoins, 491);
  EXPECT_EQ(profile.experience, 9);
  EXPECT_EQ(slot.faceIcons, std::vector<int32_t>(kTopSevensOnTheMiddleLine.begin(), kTopSevensOnTheMiddleLine.end()));
  EXPECT_EQ(slot.linesInfo.lineInfo[0].winningValue, 50);

  // The win is paid on the frame the last reel stops, not before.
  world.FramesUntil([&] { return !slot.reelInfo[1].spinning; });
  EXPECT_EQ(profile.coins, 491);
  EXPECT_EQ(slot.totalPayout, 0);
  world.FinishSpin();
  EXPECT_EQ(profile.coins, 541);
  EXPECT_EQ(slot.totalPayout, 50);
  EXPECT_TRUE(profile.winDoubleBet);
  EXPECT_TRUE(slot.displayWinningEffects);  // 50 is more than 39 times the bet per line
  world.Seconds(3);  // past the winning cells' animation

  // At rest each row shows the symbol that was paid.
  const float rows[3] = {1.7f, -1.3f, -4.3f};
  for (int r = 0; r < 3; ++r) {
    const auto& strip = slot.reelInfo[r].slotOrder;
    for (int w = 0; w < 3; ++w) {
      const SlotInfo& cell = strip[strip.size() - 1 - w];
      EXPECT_NEAR(cell.sprite->position().y, rows[w], 1e-3);
      EXPECT_EQ(cell.ID, kTopSevensOnTheMiddleLine[3 * r + w]);
      const std::string shown = cell.sprite->GetComponent<SpriteRenderer>()->sprite.name;
      const IconInfo& icon = slot.iconInfo[cell.ID];
      const bool still = shown == icon.sprite.name;
      const bool animationFrame = !icon.spriteAnimation.empty() && shown == icon.spriteAnimation[0].name;
      EXPECT_TRUE(still || animationFrame) << "reel " << r << " row " << w << " shows " << shown;
    }
  }
  EXPECT_EQ(world.TextOf("TotalWin"), "50");
  EXPECT_EQ(world.TextOf("CoinText"), "541");
}

TEST(SpinCycle, ReelsStopLeftToRightAtSeventyUnitsPerSecond) {
  for (const auto& blanks : {std::array<float, 3>{0, 0, 0}, std::array<float, 3>{0.5f, 0, 0.5f}}) {
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.ForceFace({1, 2, 3, 1, 2, 3, 1, 2, 3}, blanks);
    world.StartSpin(9);
    std::array<int, 3> stopFrame{-1, -1, -1};
    float previous[3] = {0, 0, 0};
    for (int frame = 1; frame < 400 && stopFrame[2] < 0; ++frame) {
      if (frame > 25)
        for (int r = 0; r < 3; ++r) previous[r] = slot.reelInfo[r].reel->position().y;
      world.Frames(1);
      for (int r = 0; r < 3; ++r) {
        if (frame > 26 && slot.reelInfo[r].spinning) {
          EXPECT_NEAR(previous[r] - slot.reelInfo[r].reel->position().y, 70.0f / 60, 1e-3) << "reel " << r;
        }
        if (frame > 25 && stopFrame[r] < 0 && !slot.reelInfo[r].spinning) stopFrame[r] = frame;
      }
    }
    EXPECT_LT(stopFrame[0], stopFrame[1]);
    EXPECT_LT(stopFrame[1], stopFrame[2]);
    EXPECT_FALSE(slot.spinning);
    EXPECT_EQ(slot.curSpinSpeed, 0);
  }
}

TEST(SpinCycle, ReelsOvershootByTheReboundAmountAndSpringBack) {
  // A reel springs back in the frame it stops, so after that frame it is already
  // rebound x (1 - reboundSpeed x frame time) below its rest.
  struct Case {
    int32_t rebound;
    float lowestBelowRest;
  };
  for (const Case& c : {Case{1, 1.0f - 8.0f / 60}, Case{2, 2 * (1.0f - 8.0f / 60)}, Case{0, 0.0f}}) {
    SlotWorld world;
    RidodEzora& slot = world.Start();
    slot.reboundAmount = c.rebound;
    world.ForceFace({1, 2, 3, 1, 2, 3, 1, 2, 3});
    world.StartSpin(9);
    world.Seconds(0.5);
    float lowest[3] = {1e9f, 1e9f, 1e9f};
    for (int frame = 0; frame < 240; ++frame) {
      world.Frames(1);
      for (int r = 0; r < 3; ++r)
        lowest[r] = std::min(lowest[r], slot.reelInfo[r].reel->position().y - slot.reelInfo[r].targetPosition);
    }
    for (int r = 0; r < 3; ++r) {
      EXPECT_NEAR(lowest[r], -c.lowestBelowRest, 1e-3) << "rebound " << c.rebound << " reel " << r;
      EXPECT_NEAR(slot.reelInfo[r].reel->position().y, slot.reelInfo[r].targetPosition, 1e-3);
    }
  }
}

TEST(SpinCycle, BonusSymbolsOnTheFirstTwoReelsSlowTheLastReelAndShowTheAnticipation) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // The bonus symbol (9) on the middle line of reels 0 and 1.
  world.ForceFace({1, 11, 2, 3, 11, 10, 10, 4, 1});
  world.StartSpin(9);
  world.Seconds(0.5);
  EXPECT_TRUE(slot.longSpin);
  world.FramesUntil([&] { return !slot.reelInfo[1].spinning; });
  EXPECT_TRUE(slot.slowSpeed);
  EXPECT_TRUE(world.Shown("AnticipationGlow"));
  const float before = slot.reelInfo[2].reel->position().y;
  world.Frames(1);
  EXPECT_NEAR(before - slot.reelInfo[2].reel->position().y, 15.0f / 60, 1e-3);
  EXPECT_EQ(slot.curSpinSpeed, 15);
  world.FinishSpin();
  EXPECT_TRUE(world.Shown("AnticipationGlow"));
  world.Seconds(1.1);
  EXPECT_FALSE(world.Shown("AnticipationGlow"));
}

TEST(SpinCycle, AFreeSpinCostsNothingButStillAddsTheTotalBetAsExperience) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.profile().currentBet = 2;  // 3 coins per line, 27 for the nine lines
  world.SpinFace({1, 2, 3, 1, 2, 3, 1, 2, 3}, {0.5f, 0.5f, 0.5f}, 0);
  EXPECT_EQ(world.profile().coins, 500);
  EXPECT_EQ(world.profile().experience, 27);
  EXPECT_EQ(slot.totalPayout, 0);
  EXPECT_EQ(world.TextOf("TotalWin"), "");
}

// A refused spin still counts the request and may raise the out-of-money popup.
TEST(SpinCycle, RefusedSpinsStillAdvanceTheCounters) {
  struct Case {
    const char* name;
    float coins;
    float price;
    bool alreadySpinning;
    bool inBonusGame;
    bool outOfMoney;
  };
  const Case cases[] = {
      {"price above the balance", 25, 30, false, false, false},
      {"while another spin runs", 500, 9, true, false, false},
      {"during a bonus game", 500, 9, false, true, false},
      {"below ten coins", 5, 9, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    UserData& profile = world.profile();
    profile.coins = profile.fluxCoins = c.coins;
    profile.inBonusGame = c.inBonusGame;
    if (c.alreadySpinning) {
      world.StartSpin(9);
      world.Frames(30);
    }
    const float coins = profile.coins;
    const int32_t counterBonus = profile.counterBonus;
    const int32_t counterDoubleWin = profile.counterDoubleWin;
    const float experience = profile.experience;
    world.StartSpin(c.price);
    world.Seconds(0.5);
    EXPECT_EQ(profile.counterBonus, counterBonus + 1);
    EXPECT_EQ(profile.counterDoubleWin, counterDoubleWin + 1);
    EXPECT_EQ(slot.isOutOfMoney, c.outOfMoney);
    if (!c.alreadySpinning) {
      EXPECT_FALSE(slot.spinning);
      EXPECT_EQ(profile.coins, coins);
      EXPECT_EQ(profile.experience, experience);
    } else {
      world.FinishSpin();
      EXPECT_EQ(profile.coins, coins);  // only the first spin was paid for (before we looked)
      EXPECT_EQ(profile.experience, experience);
    }
  }
}

TEST(SpinCycle, WithoutAProfileNothingSpins) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.engine().DestroyImmediate(world.profile().gameObject());
  ASSERT_FALSE(slot.userData);
  world.StartSpin(0);
  world.Seconds(0.5);
  EXPECT_FALSE(slot.spinning);
}

TEST(SpinCycle, TheDoublePayoutOfferReplacesTheSpinWhenItsCounterComesDue) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  UserData& profile = world.profile();
  ASSERT_EQ(profile.nextDoubleWinPopup, 25);
  profile.counterDoubleWin = 24;
  world.Press("Spin");
  EXPECT_TRUE(slot.doubleWin);
  EXPECT_EQ(profile.counterDoubleWin, 0);
  EXPECT_FALSE(slot.spinning);
  EXPECT_EQ(profile.counterBonus, 1);
  world.Seconds(0.5);
  EXPECT_EQ(profile.coins, 500);

  // While the boost runs the counter stands still.
  SlotWorld boosted;
  boosted.Start();
  boosted.profile().doubleWinPayout = true;
  boosted.profile().counterDoubleWin = 24;
  boosted.StartSpin(9);
  EXPECT_EQ(boosted.profile().counterDoubleWin, 24);
  EXPECT_TRUE(boosted.slot().spinning);
}

// The largest and smallest motion blur over a reel's symbol sprites.
std::pair<float, float> SymbolBlurRange(const ReelInfo& reel) {
  float lo = 1e9f, hi = -1e9f;
  for (const SlotInfo& cell : reel.slotOrder) {
    const float blur = cell.sprite->GetComponent<SpriteRenderer>()->motionBlur;
    lo = std::min(lo, blur);
    hi = std::max(hi, blur);
  }
  return {lo, hi};
}

TEST(SpinCycle, RunningReelsBlurTheirSymbolsAndEaseToSharpAfterTheStop) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  for (const ReelInfo& reel : slot.reelInfo) EXPECT_EQ(SymbolBlurRange(reel).second, 0.0f);
  world.ForceFace({1, 2, 3, 1, 2, 3, 1, 2, 3});
  world.StartSpin(9);
  world.Seconds(0.5);
  // Full speed: each symbol streaks one frame's travel.
  for (const ReelInfo& reel : slot.reelInfo) {
    ASSERT_TRUE(reel.spinning);
    const auto [lo, hi] = SymbolBlurRange(reel);
    EXPECT_NEAR(lo, 70.0f / 60, 1e-4);
    EXPECT_NEAR(hi, 70.0f / 60, 1e-4);
  }
  // Once the first reel stops its blur falls frame by frame to exactly zero, while the others run.
  world.FramesUntil([&] { return !slot.reelInfo[0].spinning; });
  float previous = SymbolBlurRange(slot.reelInfo[0]).second;
  int easingFrames = 0;
  while (previous > 0 && easingFrames < 60) {
    world.Frames(1);
    const auto [lo, hi] = SymbolBlurRange(slot.reelInfo[0]);
    EXPECT_EQ(lo, hi);
    EXPECT_LT(hi, previous);
    previous = hi;
    ++easingFrames;
    if (slot.reelInfo[2].spinning) {
      EXPECT_GT(SymbolBlurRange(slot.reelInfo[2]).first, 1.0f);
    }
  }
  EXPECT_GT(easingFrames, 3);   // eased out, not cut
  EXPECT_LT(easingFrames, 40);  // and sharp well within a second
  world.FinishSpin();
  world.Seconds(1);
  for (const ReelInfo& reel : slot.reelInfo) EXPECT_EQ(SymbolBlurRange(reel).second, 0.0f);
}

TEST(SpinCycle, TheSpinSoundRotatesThroughTheSpinClips) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  std::vector<std::string> started;
  for (int i = 0; i < 4; ++i) {
    world.SpinFace({1, 2, 3, 1, 2, 3, 1, 2, 3}, {0.5f, 0.5f, 0.5f}, 9);
    started.push_back(slot.audioInfo[0].audioClip.name);
  }
  EXPECT_EQ(started, (std::vector<std::string>{"spin_start_1", "spin_start_2", "spin_start_3", "spin_start_1"}));
  EXPECT_EQ(world.PlayCount("spin_start_1"), 2);
  EXPECT_EQ(world.PlayCount("reel_stop"), 12);
}

}  // namespace
}  // namespace sv::test
