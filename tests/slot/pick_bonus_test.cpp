// The pick bonus: the cyclic shuffle of the prize factors, picks through the bonus camera, the
// payout of the opened chests, the timeline with its sounds, and the fades.
#include <algorithm>
#include <numeric>
#include <set>

#include "bonus_helpers.h"

namespace sv::test {
namespace {

// Plays the pick bonus in a simulated slot world, from the shuffle of the prizes to the coins
// being paid. A bonus is opened, chests are pressed through the bonus camera, and each pick lowers
// the pick count and adds to the winnings; the last one starts a timed reveal that ends in the pay
// and the return to the reels. Tests that change the chest, prize or sound lists do so before
// opening the bonus, and several set the pick count to 1 afterwards so that a single chest ends
// it.
TEST(PickBonus, RandomArrangementMovesEveryElementInOneCycle) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  for (const int n : {2, 3, 4, 9}) {
    SCOPED_TRACE(n);
    for (int round = 0; round < 200; ++round) {
      std::vector<float> values(n);
      // Each value starts equal to its own index, so a value found at its index has not moved, and
      // the array can be followed as a chain of places.
      std::iota(values.begin(), values.end(), 0.0f);
      slot.RandomArrangement(values);
      std::vector<float> sorted = values;
      std::sort(sorted.begin(), sorted.end());
      for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[i], static_cast<float>(i));  // the same values
      for (int i = 0; i < n; ++i) ASSERT_NE(values[i], static_cast<float>(i));  // none stays
      // Following the arrangement from 0 visits every place before coming back.
      int steps = 0, at = 0;
      // Having no value in place is not enough: {1, 0, 3, 2} moves all four but returns to 0 after
      // 2 steps, while {1, 2, 3, 0} takes the required 4.
      do {
        at = static_cast<int>(values[at]);
        ++steps;
      } while (at != 0 && steps <= n);
      ASSERT_EQ(steps, n);
    }
  }
  // With one element or none there is nowhere to move, so the shuffle must return and leave the
  // list as it was.
  std::vector<float> one{7}, none;
  slot.RandomArrangement(one);
  slot.RandomArrangement(none);
  EXPECT_EQ(one, std::vector<float>{7});
}

TEST(PickBonus, OnlyAnObjectTaggedItemIsPickedAndOnlyOnce) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  OpenChestScreen(world);
  ASSERT_EQ(slot.picks, 3);
  GameObject& chest = *world.engine().Find("Chest1");
  const float prize = PrizeOf(world, "Chest1").Value;
  ASSERT_GT(prize, 0);

  // An untagged collider in front of the chest takes the ray: nothing happens.
  GameObject& blocker = world.engine().CreateObject("Blocker");
  // Two units in front of the chest and wide enough to catch the ray meant for it. The blocker is
  // destroyed at once afterwards, so that the next press reaches the chest.
  blocker.SetPosition(chest.position() + Vec3{0, 0, -2});
  blocker.AddComponent<BoxCollider>().size = {3, 3, 1};
  PressThroughBonusCamera(world, blocker);
  EXPECT_EQ(slot.picks, 3);
  EXPECT_EQ(slot.bonusWinnings, 0);
  EXPECT_FALSE(PrizeOf(world, "Chest1").displayValue);
  world.engine().DestroyImmediate(blocker);

  PickChest(world, "Chest1");
  EXPECT_EQ(slot.picks, 2);
  EXPECT_EQ(slot.bonusWinnings, prize);
  EXPECT_TRUE(PrizeOf(world, "Chest1").displayValue);
  EXPECT_EQ(world.SpriteOf("Chest1"), "chest_open");
  // The closed picture must stay remembered after the chest shows the open one, since the chests
  // get it back when the bonus ends.
  EXPECT_EQ(slot.closedChest.name, "chest_closed");
  EXPECT_EQ(world.TextOf("PicksLeft"), "2");
  // Switching the collider off is visible here as the mark of an opened chest; the second press
  // below must change neither the picks nor the winnings.
  EXPECT_FALSE(chest.GetComponent<Collider3D>()->enabled);

  PickChest(world, "Chest1");  // already open
  EXPECT_EQ(slot.picks, 2);
  EXPECT_EQ(slot.bonusWinnings, prize);
}

TEST(PickBonus, ThreePicksPayTheSumOfTheirPrizesAtTheLineBet) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // As many chests as picks, so all three are opened and the sum is known although the shuffle
  // decides which chest holds which prize.
  slot.bonusInfo.bonusItemInfo.resize(3);
  slot.bonusInfo.winningAmounts = {5, 10, 20};
  world.profile().currentBet = 1;  // 2 coins per line
  // This flag must not enlarge the prizes, which are scaled by the 2 coins per line only: 5, 10
  // and 20 become 10, 20 and 40. It is expected to be cleared by the time of the reveal.
  world.profile().winDoubleBet = true;
  OpenChestScreen(world);
  std::vector<float> prizes;
  for (const char* name : {"Chest1", "Chest2", "Chest3"}) prizes.push_back(PrizeOf(world, name).Value);
  std::sort(prizes.begin(), prizes.end());
  EXPECT_EQ(prizes, (std::vector<float>{10, 20, 40}));

  for (const char* name : {"Chest3", "Chest1", "Chest2"}) PickChest(world, name);
  EXPECT_EQ(slot.picks, 0);
  EXPECT_EQ(slot.bonusWinnings, 70);
  // One second after the last pick every prize shows on its chest, the picked ones open and lit,
  // with the total won; two seconds later the end sound, then the pay.
  world.Seconds(1.05);
  EXPECT_FALSE(world.Shown("BonusInfo"));
  for (const char* name : {"Chest1", "Chest2", "Chest3"}) {
    GameObject* chest = world.engine().FindIncludingHidden(name);
    EXPECT_TRUE(chest->GetComponent<SpriteRenderer>()->enabled) << name;
    EXPECT_FALSE(chest->GetComponent<Collider3D>()->enabled) << name;
    EXPECT_TRUE(PrizeOf(world, name).displayValue) << name;
    EXPECT_EQ(world.SpriteOf(name), "chest_open") << name;
    EXPECT_TRUE(world.Shown(std::string(name) + "Glow")) << name;
  }
  EXPECT_TRUE(world.Shown("BonusTotal"));
  EXPECT_LT(std::stoi(world.TextOf("BonusTotalAmount")), 70) << "the total counts up";
  EXPECT_FALSE(world.profile().winDoubleBet);
  world.Seconds(0.9);
  EXPECT_EQ(world.TextOf("BonusTotalAmount"), "70");
  // This brings the time since the last pick to 3.45 seconds, past the one second before the
  // reveal and the two seconds of showing it.
  world.Seconds(1.5);
  EXPECT_FALSE(world.Shown("BonusTotal"));
  EXPECT_FALSE(world.Shown("Chest1Glow"));
  EXPECT_FALSE(world.engine().FindIncludingHidden("Chest1")->GetComponent<SpriteRenderer>()->enabled);
  EXPECT_FALSE(world.profile().inBonusGame);
  EXPECT_EQ(slot.totalPayout, 70);
  // The 70 won are added to a balance of 500. The coins are already paid here, while the displayed
  // total win still has to count up.
  EXPECT_EQ(world.profile().coins, 570);
  EXPECT_TRUE(slot.displayWinningEffects);
  EXPECT_EQ(slot.fadeValue, 1);
  EXPECT_TRUE(slot.slotCamera->GetComponent<Camera>()->enabled);
  EXPECT_TRUE(world.Shown("Reel 0"));
  EXPECT_EQ(world.SpriteOf("Chest1"), "chest_closed");
  EXPECT_EQ(AdsOf(world).interstitialRequests(), 1);  // every pick bonus ends with one
  FinishCountUp(world);
  EXPECT_EQ(world.TextOf("TotalWin"), "70");
}

// The reveal: every chest stays in sight with its prize on it; the picked ones are open and lit,
// the others closed, and the total won shows until the reels come back.
TEST(PickBonus, TheRevealKeepsEveryChestInSightAndLightsOnlyThePickedOnes) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  OpenChestScreen(world);
  const std::set<int> picked = {2, 5, 9};
  float won = 0;
  for (const int i : picked) {
    // The prize is read before the pick, and the sum is compared with the displayed total later,
    // because the shuffle makes the amounts unpredictable.
    won += PrizeOf(world, "Chest" + std::to_string(i)).Value;
    PickChest(world, "Chest" + std::to_string(i));
  }
  world.Seconds(1.05);
  ASSERT_EQ(slot.bonusInfo.bonusItemInfo.size(), 9u);
  for (int i = 1; i <= 9; ++i) {
    const std::string name = "Chest" + std::to_string(i);
    SCOPED_TRACE(name);
    const bool mine = picked.count(i) != 0;
    EXPECT_TRUE(world.engine().FindIncludingHidden(name)->GetComponent<SpriteRenderer>()->enabled);
    EXPECT_TRUE(PrizeOf(world, name).displayValue);
    EXPECT_EQ(world.SpriteOf(name), mine ? "chest_open" : "chest_closed");
    EXPECT_EQ(world.Shown(name + "Glow"), mine);
    EXPECT_EQ(slot.bonusInfo.bonusItemInfo[i - 1].picked, mine);
  }
  EXPECT_TRUE(world.Shown("BonusTotal"));
  world.Seconds(0.9);
  EXPECT_EQ(world.TextOf("BonusTotalAmount"), std::to_string(static_cast<int>(won)));
}

// The only single cycle over two places is a swap, and each bonus shuffles the order the last one
// left. Starting from 5 and 10, the first chest therefore holds 10, then 5, then 10.
TEST(PickBonus, WithTwoChestsEveryBonusSwapsTheirPrizes) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  slot.bonusInfo.bonusItemInfo.resize(2);
  slot.bonusInfo.winningAmounts = {5, 10};
  for (const float first : {10.0f, 5.0f, 10.0f}) {
    OpenChestScreen(world);
    EXPECT_EQ(PrizeOf(world, "Chest1").Value, first);
    slot.picks = 1;
    PickChest(world, "Chest2");
    world.Seconds(3.7);
    ASSERT_FALSE(world.profile().inBonusGame);
  }
}

TEST(PickBonus, TheAnnouncementAndTheChestScreenFollowTheirTimeline) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  auto* word = world.engine().Find("BonusWord")->GetComponent<Animation>();
  auto* backdrop = world.engine().Find("BonusBackground")->GetComponent<Animation>();
  StartBonusGame(world, 1);
  EXPECT_TRUE(world.profile().inBonusGame);
  EXPECT_TRUE(world.Shown("BonusInfo"));
  EXPECT_EQ(world.TextOf("PicksLeft"), "3");
  EXPECT_TRUE(word->IsPlaying("ShowBonusWord"));
  EXPECT_TRUE(world.Shown("Reel 0"));

  // The two waits bracket the change to the chest screen: at 3.05 seconds the trigger is still
  // pending, at 3.15 it is used up and the reels are gone.
  world.Seconds(3.05);
  EXPECT_EQ(slot.tempBonusState, 3);
  world.Seconds(0.1);
  EXPECT_EQ(slot.tempBonusState, 0);
  EXPECT_EQ(slot.fadeValue, 0);
  EXPECT_FALSE(world.Shown("Reel 0"));
  EXPECT_FALSE(world.Shown("Payline1"));
  EXPECT_TRUE(backdrop->IsPlaying("BonusStart"));
  EXPECT_TRUE(world.engine().Find("Chest9")->GetComponent<SpriteRenderer>()->enabled);
  EXPECT_TRUE(slot.slotCamera->GetComponent<Camera>()->enabled);
  // The slot camera stays on for a while after the chests appear and is off by 3.65 seconds, so
  // both cameras are enabled during the change.
  world.Seconds(0.5);
  EXPECT_FALSE(slot.slotCamera->GetComponent<Camera>()->enabled);  // only the bonus camera draws
}

TEST(PickBonus, EachBonusSoundPlaysOnlyWhenTheSoundListReachesIt) {
  struct Case {
    size_t sounds;  // length of audioInfo
    bool clearChestAndEndClips;
    std::vector<std::string> heard;
  };
  // The sounds sit at fixed positions: the announcement at index 3, the second sound at 4, the
  // music at 5, the chest at 6 and the end at 7. A list of 6 therefore reaches the music but not
  // the chest. The last case keeps the full length with two empty clips, which must stay silent
  // without stopping the bonus.
  const Case cases[] = {
      {8, false, {"bonus_announce", "bonus_second", "bonus_music", "chest_open", "bonus_end"}},
      {7, false, {"bonus_announce", "bonus_second", "bonus_music", "chest_open"}},
      {6, false, {"bonus_announce", "bonus_second", "bonus_music"}},
      {5, false, {"bonus_announce", "bonus_second"}},
      {4, false, {"bonus_announce"}},
      {3, false, {}},
      {8, true, {"bonus_announce", "bonus_second", "bonus_music"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sounds << (c.clearChestAndEndClips ? " without clips" : ""));
    SlotWorld world;
    RidodEzora& slot = world.Start();
    slot.audioInfo.resize(c.sounds);
    if (c.clearChestAndEndClips) slot.audioInfo[6].audioClip = slot.audioInfo[7].audioClip = {};
    // Drops the sounds recorded while the world started, so that only this bonus is heard.
    world.audio().events.clear();
    slot.bonusInfo.bonusItemInfo.resize(1);
    OpenChestScreen(world);
    slot.picks = 1;
    PickChest(world, "Chest1");
    world.Seconds(3.5);
    ASSERT_FALSE(world.profile().inBonusGame);
    std::vector<std::string> heard;
    // Keeps the clips whose name begins with the bonus prefix, plus the chest sound, in the order
    // played; other sounds are ignored.
    for (const std::string& clip : world.Played())
      if (clip.rfind("bonus_", 0) == 0 || clip == "chest_open") heard.push_back(clip);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST(PickBonus, TheReelPicturesFadeOutAndBackAndTheMusicRisesWithTheChestScreen) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  ASSERT_FALSE(slot.bonusInfo.fadeObjects.empty());
  SpriteRenderer& frame = *slot.bonusInfo.fadeObjects.front();
  auto* music = world.engine().Find("BonusBackground")->GetComponent<AudioSource>();
  slot.bonusInfo.bonusItemInfo.resize(1);
  StartBonusGame(world, 1);
  // The fade has not begun at 3.1 seconds. Half a second later both the picture's opacity and the
  // music's volume are near 0.5, one falling and the other rising at the same rate.
  world.Seconds(3.1);
  EXPECT_EQ(frame.color.a, 1);
  world.Seconds(0.5);
  EXPECT_NEAR(frame.color.a, 0.5f, 0.03f);  // one unit of opacity per second
  EXPECT_NEAR(music->volume, 0.5f, 0.03f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  // By now 1.1 seconds have passed, more than the fade needs, so the exact 0 and 1 show that both
  // values stop at their limits.
  world.Seconds(0.6);
  EXPECT_EQ(frame.color.a, 0);
  EXPECT_EQ(music->volume, 1);

  slot.picks = 1;
  PickChest(world, "Chest1");
  world.Seconds(3.35);
  ASSERT_FALSE(world.profile().inBonusGame);
  EXPECT_FALSE(music->isPlaying());
  // The bonus has only just ended, so the picture is still almost transparent; the full opacity
  // comes about a second later.
  EXPECT_LT(frame.color.a, 0.1f);
  world.Seconds(1.05);
  EXPECT_EQ(frame.color.a, 1);
}

}  // namespace
}  // namespace sv::test
