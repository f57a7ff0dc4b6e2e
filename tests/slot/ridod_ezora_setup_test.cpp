// Creation and first activation of the slot machine in the scene "Reelhaven".
#include "platform/field_access.h"
#include "slot_world.h"

namespace sv::test {
namespace {

// Every data error becomes a failure with its own text, so one run lists them all.
TEST(RidodEzoraSetup, SceneLoadsWithoutDataErrors) {
  SlotWorld world;
  world.Start();
  for (const auto& e : world.dataErrors().all()) ADD_FAILURE() << e.ToString();
}

// Load stops short of the first frame, so these are the values creation alone leaves. Loading the
// scene again then tests that an existing profile is reused.
TEST(RidodEzoraSetup, CreationMakesTheProfileOnceAndRestsTheReels) {
  SlotWorld world;
  RidodEzora& slot = world.Load();
  GameObject* profile = world.engine().Find("UserData(Clone)");
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->tag(), "Player");
  EXPECT_TRUE(profile->persistent());
  EXPECT_EQ(slot.userData.get(), profile->GetComponent<UserData>());
  EXPECT_TRUE(slot.iconsSet);
  EXPECT_EQ(slot.lineCount, 9);
  EXPECT_EQ(slot.betAmounts, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(slot.fadeValue, 1);
  EXPECT_FALSE(slot.doubleWin);
  for (const ReelInfo& reel : slot.reelInfo) EXPECT_EQ(reel.reel->position().y, reel.targetPosition);
  EXPECT_FALSE(world.Shown("ScatterBadge"));
  EXPECT_FALSE(world.Shown("BonusInfo"));
  EXPECT_FALSE(world.engine().Find("CoinShower")->GetComponent<ParticleEmitter>()->emitting);
  EXPECT_EQ(slot.buttonInfo[0].buttonUp.name, "btn_spin_up");
  EXPECT_EQ(slot.buttonInfo[5].buttonUp.name, "btn_win_up");
  EXPECT_EQ(world.TextOf("LineCount"), "9");
  EXPECT_EQ(world.TextOf("BetAmount"), "1");
  EXPECT_EQ(world.TextOf("TotalBet"), "9");
  EXPECT_EQ(world.TextOf("TotalWin"), "");

  // The slot scene starting again finds the profile and makes no second one.
  world.engine().LoadSceneNow("Reelhaven");
  // Counting over all objects matters, because Find hands back a single object and would hide a
  // duplicate.
  int profiles = 0;
  for (GameObject* o : world.engine().Objects()) profiles += o->name() == "UserData(Clone)";
  EXPECT_EQ(profiles, 1);
  // The slot is fetched again after the reload; the profile pointer still serves because its
  // object persists across scenes.
  EXPECT_EQ(world.slot().userData.get(), profile->GetComponent<UserData>());
}

// Cells are numbered 3 * reel + row with row 0 at the top, so {0, 4, 8} is reel 0 top, reel 1
// middle, reel 2 bottom.
TEST(RidodEzoraSetup, PaylinesCrossTheFaceCellsOfTheirRows) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  const auto& lines = slot.linesInfo.lineInfo;
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0].lineNumbers, (std::vector<int32_t>{1, 4, 7}));  // middle
  EXPECT_EQ(lines[3].lineNumbers, (std::vector<int32_t>{0, 4, 8}));  // top, middle, bottom
  EXPECT_EQ(lines[7].lineNumbers, (std::vector<int32_t>{1, 3, 7}));  // middle, top, middle
  for (const LineInfo& line : lines) {
    EXPECT_FALSE(line.lineParent->activeSelf());
    EXPECT_EQ(line.lineParent->GetComponent<LineRenderer>()->material->color, line.thisColor);
  }
  // The anchors are the cell centres of the rows: a reel resting blank-stopped at set-up is
  // lifted back by its blank drop.
  for (int r = 0; r < 3; ++r) {
    const auto& strip = slot.reelInfo[r].slotOrder;
    for (int k = 0; k < 3; ++k) {
      const Vec3 anchor = slot.linePositions[3 * r + k];
      EXPECT_NEAR(anchor.x, -2.05f + 3.4f * r, 1e-4);
      // blankReel is 0 or 0.5, so twice it switches the whole blankOffset off or on. Without that
      // term the check would fail whenever the set-up draw gave a blank stop. k counts down from
      // the strip's top position, matching the row in linePositions.
      EXPECT_NEAR(anchor.y, strip[strip.size() - 1 - k].sprite->position().y + 2 * slot.blankReel[r] * slot.blankOffset,
                  1e-4);
      EXPECT_EQ(anchor.z, -0.5f);
    }
  }
  // A left-box line runs from its box through the three cells and on to the right.
  const auto* drawing = lines[0].lineParent->GetComponent<LineRenderer>();
  EXPECT_EQ(drawing->positions[0], (lines[0].lineBoxPosition + Vec3{0.5f, 0, -0.5f}));
  EXPECT_EQ(drawing->positions[1], slot.linePositions[1]);
  const auto* last = lines[0].lineParent->children()[2]->GetComponent<LineRenderer>();
  EXPECT_EQ(last->positions[1], (slot.linePositions[7] + Vec3{RidodEzora::kLineReach, 0, 0}));
  // The segments share one material object, so colouring the parent's recolours the last stretch
  // too.
  EXPECT_EQ(last->material, drawing->material);
}

TEST(RidodEzoraSetup, FirstActivationLogsFindsTheBonusSymbolAndSetsTheCamera) {
  SlotWorld world;
  RidodEzora& slot = world.Load();
  Camera* camera = world.engine().Find("SlotCamera")->GetComponent<Camera>();
  // The aspect and the indicator's alpha start off their expected values, so finding those after
  // the frame shows that activation set them.
  camera->aspect = 0.5f;
  world.engine().FindIncludingHidden("DoubleWinIndicator")->GetComponent<SpriteRenderer>()->material->color.a = 0;
  // Drops what loading logged, so the lines compared below come from the first frame.
  world.log().TakeRecent();
  world.Frames(1);

  std::vector<std::string> slotLines;
  // rfind at position 0 is a starts-with test. Other log lines are ignored, but the order and
  // number of these must match.
  for (const std::string& line : world.log().TakeRecent())
    if (line == "variable" || line == "start Rorir slot" || line.rfind("bonusIconID", 0) == 0) slotLines.push_back(line);
  std::vector<std::string> expected = {"variable", "start Rorir slot"};
  // The search logs each index up to the hit at 11, then that index again and the result, 16 lines
  // with the two opening ones. Index 12 is not reached.
  for (int i = 0; i <= 11; ++i) expected.push_back("bonusIconID i " + std::to_string(i));
  expected.push_back("bonusIconID i 11");
  expected.push_back("bonusIconID 11");
  EXPECT_EQ(slotLines, expected);
  EXPECT_EQ(slot.bonusIconID, 11);
  EXPECT_EQ(camera->aspect, 0.625f);
  EXPECT_EQ(slot.slotCamera.get(), &slot.gameObject());
  EXPECT_TRUE(world.engine().app().screenAwake());
  EXPECT_TRUE(world.engine().input().touchesAsPointer);
  EXPECT_EQ(world.engine().FindIncludingHidden("DoubleWinIndicator")->GetComponent<SpriteRenderer>()->material->color.a, 1);
  UserData& profile = world.profile();
  ASSERT_TRUE(profile.objCoinInfo);
  EXPECT_EQ(profile.objCoinInfo->name(), "CoinInfo");
  EXPECT_EQ(profile.objExpInfo->name(), "ExpInfo");
  EXPECT_EQ(profile.objLevelInfo->name(), "LevelInfo");
}

TEST(RidodEzoraSetup, WithoutABonusSymbolTheBonusIDStaysZero) {
  SlotWorld world;
  RidodEzora& slot = world.Load();
  // The types are changed between Load and the first frame, since the search runs in that frame.
  for (IconInfo& icon : slot.iconInfo) icon.iconType = IconInfo::IconType::Normal;
  world.Frames(1);
  // 0 is also the index of a real symbol, so this value alone does not say that a bonus symbol
  // exists.
  EXPECT_EQ(slot.bonusIconID, 0);
  EXPECT_TRUE(world.Logged("bonusIconID i 11"));
  EXPECT_TRUE(world.Logged("bonusIconID 0"));
}

TEST(RidodEzoraSetup, StartUpShowsTheRunningMoreBonusBoostAndTheRatingPrompt) {
  SlotWorld world;
  RidodEzora& slot = world.Load();
  // Starts as Rare so that MostCommon afterwards must come from the running boost.
  slot.iconInfo[11].frequency = IconInfo::Frequency::Rare;
  world.profile().isMoreBonus = true;
  world.profile().moreBonusTimer = 60;  // a running boost has time left
  world.profile().review = true;
  world.Frames(1);
  EXPECT_TRUE(world.Shown("BoostTimer"));
  EXPECT_EQ(slot.iconInfo[11].frequency, IconInfo::Frequency::MostCommon);
  EXPECT_TRUE(world.Shown("RateUsPanel"));
  EXPECT_FALSE(world.Shown("PaytableBack")) << "the rating prompt replaces the start-up paytable";

  // The control: without the two profile flags neither the timer nor the prompt shows, and the
  // paytable does.
  SlotWorld plain;
  plain.Start();
  EXPECT_FALSE(plain.Shown("BoostTimer"));
  EXPECT_FALSE(plain.Shown("RateUsPanel"));
  EXPECT_TRUE(plain.Shown("PaytableBack"));
}

TEST(RidodEzoraSetup, TheMachineFileGivesTheSymbolsInPaytableOrder) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  ASSERT_EQ(slot.iconInfo.size(), 13u);
  // The position is the symbol ID used in faces and in bonusIconID, so moving an entry changes
  // what a face number means: 3 is sym_bar3 and 11 is sym_bonus.
  const char* pictures[] = {"sym_seven", "sym_bar1", "sym_bar2", "sym_bar3", "sym_topseven", "sym_wild2",
                            "sym_wild3", "sym_wild4", "sym_wild5", "sym_moon", "sym_bell", "sym_bonus",
                            "sym_starcoin"};
  for (size_t i = 0; i < slot.iconInfo.size(); ++i) {
    EXPECT_EQ(slot.iconInfo[i].sprite.name, pictures[i]);
    EXPECT_EQ(slot.iconInfo[i].sprite.size, (Vec2{3, 3}));
    EXPECT_EQ(slot.iconInfo[i].iconType == IconInfo::IconType::Bonus, i == 11) << i;
  }
  EXPECT_EQ(slot.iconInfo[0].spriteAnimation.size(), 3u);
  EXPECT_TRUE(slot.iconInfo[9].spriteAnimation.empty());
  EXPECT_TRUE(slot.iconInfo[12].spriteAnimation.empty());
  // With the difference below, reel r holds 20 + 5 * r positions: 20, 25 and 30.
  EXPECT_EQ(slot.iconsPerReel, 20);
  EXPECT_EQ(slot.iconsPerReelDifference, 5);
  EXPECT_EQ(slot.reboundAmount, 1);
  EXPECT_EQ(slot.reboundSpeed, 8);
  EXPECT_EQ(slot.maxBet, 3);
  EXPECT_EQ(slot.audioInfo.size(), 8u);
  EXPECT_EQ(slot.audioInfo[1].audioClip.name, "reel_stop");
  EXPECT_EQ(slot.bonusInfo.bonusItemInfo.size(), slot.bonusInfo.winningAmounts.size());
}

TEST(RidodEzoraSetup, EveryScalarFieldCanBePrintedAndSet) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  EXPECT_EQ(PrintField(slot, "lineCount"), "9");
  EXPECT_EQ(PrintField(slot, "bonusIconID"), "11");
  EXPECT_EQ(PrintField(slot, "spinning"), "false");
  EXPECT_EQ(SetField(slot, "tempScatter", "3"), "");
  EXPECT_EQ(slot.tempScatter, 3);
  // Setting takes the same text that printing returns, so arrays survive a round trip.
  EXPECT_EQ(SetField(slot, "blankReel", "[0,0.5,0]"), "");
  EXPECT_EQ(PrintField(slot, "blankReel"), "[0,0.5,0]");
  // Only the bracket is checked, as the face comes from the random draw.
  EXPECT_EQ(PrintField(slot, "faceIcons")->front(), '[');
  // These need only be printable; neither their values nor setting them is checked.
  for (const char* field : {"totalPayout", "tempBonusState", "longSpin", "slowSpeed", "iconsPerReel",
                            "iconsPerReelDifference", "prevFaceIcons", "curSpinSpeed", "spinsAudioCounter",
                            "tempBonusCounter", "picks", "displayWinningEffects", "effectsTimer", "fadeValue",
                            "doubleWin", "isBoost", "isOutOfMoney", "iconsSet", "prevIconCount", "scatterTimer"})
    EXPECT_TRUE(PrintField(slot, field).has_value()) << field;
}

}  // namespace
}  // namespace sv::test
