// The reel stops and the end of a spin: the landing sound rule, the big win, the blinking win
// button, the bonus-spin offer and the buttons' dimming, and the win animation of the paid cells.
#include "slot_world.h"

namespace sv::test {
namespace {

// Middle line 10, 10, 10: 40 coins per coin of line bet; nothing else pays.
constexpr std::array<int32_t, 9> kBellsOnTheMiddleLine = {1, 10, 2, 4, 10, 0, 0, 10, 4};
// Middle line 3, 3, 3: 30 coins per coin of line bet; nothing else pays.
constexpr std::array<int32_t, 9> kTripleBarsOnTheMiddleLine = {1, 3, 0, 0, 3, 10, 10, 3, 4};
constexpr std::array<int32_t, 9> kNothingPays = {1, 2, 3, 1, 2, 3, 10, 10, 10};

TEST(ReelStop, TheBonusLandingSoundNeedsBonusSymbolsOnTheReelsBefore) {
  struct Case {
    const char* name;
    std::array<int32_t, 9> face;
    int32_t lines;
    int sounds;
  };
  const Case cases[] = {
      // Middle line only: reel 0, then reel 1 only after reel 0, reel 2 only after two.
      {"first reel", {1, 11, 2, 3, 4, 10, 10, 4, 1}, 1, 1},
      {"first two reels", {1, 11, 2, 3, 11, 10, 10, 4, 1}, 1, 2},
      {"all three reels", {1, 11, 2, 3, 11, 10, 10, 11, 1}, 1, 3},
      {"second reel alone", {1, 4, 2, 3, 11, 10, 10, 4, 1}, 1, 0},
      {"first and last without the middle", {1, 11, 2, 3, 4, 10, 10, 11, 1}, 1, 1},
      // Reel 0's middle cell lies on lines 1, 8 and 9: it counts once per line, which lets the
      // last reel's middle cell (also on lines 1, 8 and 9) sound without the middle reel.
      {"shared cell on nine lines", {1, 11, 2, 3, 4, 10, 10, 11, 1}, 9, 6},
      {"blank-stopped bonus", {1, 11, 2, 3, 4, 10, 10, 4, 1}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    slot.lineCount = c.lines;
    const bool blank = std::string(c.name) == "blank-stopped bonus";
    world.SpinFace(c.face, {blank ? 0.5f : 0.0f, 0, 0}, 0);
    EXPECT_EQ(world.PlayCount("bonus_land"), c.sounds);
    EXPECT_EQ(slot.tempBonusCounter, 0);
  }
}

TEST(ReelStop, EachReelPlaysItsStopSoundOnItsOwnSource) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.SpinFace(kNothingPays, {0, 0, 0}, 9);
  std::vector<uint64_t> voices;
  for (const auto& e : world.audio().events)
    if (e.kind == "play" && e.clip == "reel_stop") voices.push_back(e.voice);
  ASSERT_EQ(voices.size(), 3u);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(voices[r], slot.reelInfo[r].reel->GetComponent<AudioSource>()->voice());
  // The spin sound is cut when the last reel stops.
  EXPECT_FALSE(slot.gameObject().GetComponent<AudioSource>()->isPlaying());
}

TEST(ReelStop, AWinOfMoreThanThirtyNineLineBetsShowsTheBigWinAndBlinksTheWinningLines) {
  struct Case {
    std::array<int32_t, 9> face;
    float win;
    bool big;
  };
  for (const Case& c : {Case{kBellsOnTheMiddleLine, 40, true}, Case{kTripleBarsOnTheMiddleLine, 30, false}}) {
    SCOPED_TRACE(c.win);
    SlotWorld world;
    RidodEzora& slot = world.Start();
    world.SpinFace(c.face, {0, 0, 0}, 9);
    EXPECT_EQ(slot.totalPayout, c.win);
    EXPECT_EQ(slot.displayWinningEffects, c.big);
    world.Frames(1);
    EXPECT_EQ(world.Shown("BigWin"), c.big);
    EXPECT_EQ(world.Shown("Payline1"), c.big);
    EXPECT_FALSE(world.Shown("Payline2"));  // only winning lines blink
    EXPECT_EQ(world.engine().Find("CoinShower")->GetComponent<ParticleEmitter>()->emitting, c.big);
    world.Seconds(0.8);
    EXPECT_FALSE(world.Shown("Payline1"));  // hidden for the last quarter of each second
    world.Seconds(0.3);
    EXPECT_EQ(world.Shown("Payline1"), c.big);
    world.Seconds(1.5);
    EXPECT_FALSE(world.Shown("BigWin"));  // 2.5 seconds
  }
}

TEST(ReelStop, AWinLightsTheWinButtonUntilTheNextSpin) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.SpinFace(kTripleBarsOnTheMiddleLine, {0, 0, 0}, 9);
  EXPECT_TRUE(world.profile().winDoubleBet);
  EXPECT_EQ(slot.buttonInfo[5].buttonDown.name, "btn_win_down");
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(world.SpriteOf("PayTable"));
    world.Seconds(0.3);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"btn_win_lit", "btn_win_up", "btn_win_lit", "btn_win_up"}));

  world.StartSpin(9);  // the next spin restores the button and stops the blinking
  EXPECT_FALSE(world.profile().winDoubleBet);
  EXPECT_EQ(world.SpriteOf("PayTable"), "btn_win_up");
  EXPECT_EQ(slot.buttonInfo[5].buttonUp.name, "btn_win_up");
  world.Seconds(1);
  EXPECT_EQ(world.SpriteOf("PayTable"), "btn_win_up");
}

TEST(ReelStop, ALosingSpinLeavesTheWinButtonAlone) {
  SlotWorld world;
  world.Start();
  world.SpinFace(kNothingPays, {0, 0, 0}, 9);
  EXPECT_FALSE(world.profile().winDoubleBet);
  world.Seconds(0.7);
  EXPECT_EQ(world.SpriteOf("PayTable"), "btn_win_up");
  EXPECT_EQ(world.TextOf("TotalWin"), "");
}

TEST(ReelStop, ButtonsAreDimmedWhileTheReelsRunAndLitAgainAfter) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.StartSpin(9);
  for (const ButtonInfo& b : slot.buttonInfo) {
    const Color color = b.sprite->GetComponent<SpriteRenderer>()->material->color;
    const bool keeps = b.functionType == ButtonInfo::FunctionType::PayTable ||
                       b.functionType == ButtonInfo::FunctionType::Settings ||
                       b.functionType == ButtonInfo::FunctionType::Lobby;
    EXPECT_EQ(color, keeps ? (Color{1, 1, 1, 1}) : (Color{0.5f, 0.5f, 0.5f, 1})) << b.sprite->name();
  }
  world.FinishSpin();
  for (const ButtonInfo& b : slot.buttonInfo)
    EXPECT_EQ(b.sprite->GetComponent<SpriteRenderer>()->material->color, (Color{1, 1, 1, 1})) << b.sprite->name();
}

TEST(ReelStop, TheBonusSpinOfferShowsWhenItsCounterIsDueAndKeepsTheButtonsDimmed) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.profile().counterBonus = 29;  // this request makes it 30 = nextBonus
  world.SpinFace(kTripleBarsOnTheMiddleLine, {0, 0, 0}, 9);
  EXPECT_TRUE(world.Shown("BonusSpinPanel"));
  EXPECT_EQ(slot.buttonInfo[0].sprite->GetComponent<SpriteRenderer>()->material->color,
            (Color{0.5f, 0.5f, 0.5f, 1}));
  // While it shows, presses on the machine are ignored.
  const int32_t requests = world.profile().counterBonus;
  world.Press("Spin");
  EXPECT_EQ(world.profile().counterBonus, requests);
  EXPECT_FALSE(slot.spinning);
}

TEST(ReelStop, TheWinningCellsRepeatTheirAnimationUnderAGlowAndEndOnTheFirstFrame) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.SpinFace(kTripleBarsOnTheMiddleLine, {0, 0, 0}, 9);
  auto middle = [&](int r) -> const SlotInfo& {
    const auto& strip = slot.reelInfo[r].slotOrder;
    return strip[strip.size() - 2];
  };
  auto top = [&](int r) -> const SlotInfo& { return slot.reelInfo[r].slotOrder.back(); };
  auto shown = [](const SlotInfo& s) { return s.sprite->GetComponent<SpriteRenderer>()->sprite.name; };
  auto glows = [](const SlotInfo& s) {
    int count = 0;
    for (const GameObject* child : s.sprite->children()) count += child->name() == "WinGlow";
    return count;
  };
  for (int r = 0; r < 3; ++r) {
    EXPECT_TRUE(middle(r).canAnimate);
    EXPECT_FALSE(top(r).canAnimate);
    EXPECT_EQ(shown(middle(r)), "sym_bar3_f1");
    EXPECT_EQ(glows(middle(r)), 1) << "reel " << r;
    EXPECT_EQ(glows(top(r)), 0) << "reel " << r;
  }
  world.Seconds(0.1);
  EXPECT_EQ(shown(middle(0)), "sym_bar3_f2");
  // A second later the frames still go round: the win is there to be seen.
  world.Seconds(1);
  EXPECT_TRUE(middle(0).canAnimate);
  EXPECT_EQ(glows(middle(0)), 1);
  world.Seconds(1.6);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(shown(middle(r)), "sym_bar3_f1");  // back to the first frame
    EXPECT_FALSE(middle(r).canAnimate);
    EXPECT_EQ(glows(middle(r)), 0) << "reel " << r;
    EXPECT_EQ(shown(top(r)), slot.iconInfo[top(r).ID].sprite.name);
  }
}

TEST(ReelStop, ReadingFromTheRightMarksTheMirroredReels) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  slot.payoutOrder = PayoutOrder::fromRight;
  slot.lineCount = 4;
  // Line 4 runs top, middle, bottom: 1, 1, 1 pays 10. From the right reel 2's top cell and reel 0's
  // bottom cell are marked.
  world.SpinFace({1, 2, 3, 4, 1, 10, 1, 2, 1}, {0, 0, 0}, 4);
  ASSERT_EQ(slot.linesInfo.lineInfo[3].winningValue, 10);
  EXPECT_EQ(slot.linesInfo.lineInfo[3].winningIconIDs, (std::vector<int32_t>{0, 1, 2}));
  const auto& reel0 = slot.reelInfo[0].slotOrder;
  const auto& reel2 = slot.reelInfo[2].slotOrder;
  EXPECT_TRUE(reel0[reel0.size() - 3].canAnimate);
  EXPECT_TRUE(reel2[reel2.size() - 1].canAnimate);
  EXPECT_FALSE(reel0[reel0.size() - 1].canAnimate);
}

}  // namespace
}  // namespace sv::test
