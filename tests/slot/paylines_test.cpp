// Paylines: the cells of each line, its drawing from its number box, the choice of active lines,
// the blink of winning lines after a big win, and the line template generator.
#include "button_helpers.h"

namespace sv::test {
namespace {

using Row = LineNumbersInfo::slot;

// The component is dereferenced unchecked, so the object passed in must carry a LineRenderer.
LineRenderer& DrawingOf(GameObject* object) { return *object->GetComponent<LineRenderer>(); }

TEST(Paylines, EachLineCrossesTheCellOfItsRowOnEveryReel) {
  struct Case {
    Row first, second, third;
    // A cell is 3 x reel + row, with Top 0, Middle 1 and Bottom 2: Top, Middle, Bottom gives 0, 3
    // + 1 = 4 and 6 + 2 = 8.
    std::vector<int32_t> cells;
  };
  const Case cases[] = {
      {Row::Top, Row::Middle, Row::Bottom, {0, 4, 8}},
      {Row::Bottom, Row::Middle, Row::Top, {2, 4, 6}},
      {Row::Middle, Row::Middle, Row::Middle, {1, 4, 7}},
      {Row::Top, Row::Bottom, Row::Top, {0, 5, 6}},
  };
  SlotWorld world;
  RidodEzora& slot = world.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.cells));
    LineInfo& line = slot.linesInfo.lineInfo[2];
    line.LineNumbers.firstReel = c.first;
    line.LineNumbers.secondReel = c.second;
    line.LineNumbers.thirdReel = c.third;
    // Changing the rows alone does nothing to the cells or the drawing; this call derives both
    // from them again.
    slot.GenerateLineInfo();
    EXPECT_EQ(line.lineNumbers, c.cells);
    // The drawing passes through the centres of those cells.
    const auto& segments = line.lineParent->children();
    // Point 0 of segment r is the centre of its own cell whichever side the line is drawn from, so
    // the check needs no case for the direction.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(DrawingOf(segments[r]).positions[0], slot.linePositions[c.cells[r]]);
  }
}

// Every line of the scene, from the left or the right: the exact points, the widths, and one
// material (the line's colour) shared along the chain.
TEST(Paylines, EveryLineIsDrawnFromItsBoxThroughItsCellsAndOnPastTheReels) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  const float width = slot.linesInfo.lineWidth;
  const auto& anchor = slot.linePositions;
  for (const LineInfo& line : slot.linesInfo.lineInfo) {
    SCOPED_TRACE(line.lineParent->name());
    const auto& cells = line.lineNumbers;
    LineRenderer& own = DrawingOf(line.lineParent.get());
    const auto& segments = line.lineParent->children();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(own.material->color, line.thisColor);
    EXPECT_EQ(own.startWidth, width);
    EXPECT_EQ(own.endWidth, width);
    // The sign of the box's x decides the direction of the whole chain; zero counts as left.
    const bool fromRight = line.lineBoxPosition.x > 0;
    if (fromRight) {
      // The line starts half a unit from the box towards the reels, and half a unit lower in z on
      // both sides. Its second point is not checked here, because a line from the right keeps the
      // configured one.
      EXPECT_EQ(own.positions[0], (line.lineBoxPosition - Vec3{0.5f, 0, 0.5f}));
    } else {
      EXPECT_EQ(own.positions[0], (line.lineBoxPosition + Vec3{0.5f, 0, -0.5f}));
      EXPECT_EQ(own.positions[1], anchor[cells[0]]);
    }
    for (int i = 0; i < 3; ++i) {
      LineRenderer& segment = DrawingOf(segments[i]);
      EXPECT_EQ(segment.material, own.material) << i;
      EXPECT_EQ(segment.startWidth, width);
      EXPECT_EQ(segment.endWidth, width);
      ASSERT_EQ(segment.positions.size(), 2u);
      EXPECT_EQ(segment.positions[0], anchor[cells[i]]) << i;
      Vec3 end;
      // Each segment leads on from its own cell, away from the box. For cells 0, 4, 8 a line from
      // the left runs 0 to 4, 4 to 8, then 8 out to the right; one from the right runs 8 to 4, 4
      // to 0, then 0 out to the left. The last piece is kLineReach long.
      if (fromRight) end = i > 0 ? anchor[cells[i - 1]] : anchor[cells[0]] - Vec3{RidodEzora::kLineReach, 0, 0};
      else end = i < 2 ? anchor[cells[i + 1]] : anchor[cells[2]] + Vec3{RidodEzora::kLineReach, 0, 0};
      EXPECT_EQ(segment.positions[1], end) << i;
    }
  }
}

// Only the piece from a number box to its first cell crosses the frame: every other point of a
// line lies inside the reel window, clear of the boxes on the far side.
TEST(Paylines, NoLineRunsPastTheReelWindowOrOverTheFarBoxes) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  GameObject* window = world.engine().Find("ReelWindow");
  ASSERT_NE(window, nullptr);
  const float halfWidth = window->GetComponent<SpriteRenderer>()->sprite.size.x / 2;
  const float left = window->position().x - halfWidth, right = window->position().x + halfWidth;
  for (const LineInfo& line : slot.linesInfo.lineInfo) {
    SCOPED_TRACE(line.lineParent->name());
    // Only the child segments are walked; the parent's own drawing is the piece that comes from
    // the number box and may cross the frame.
    for (GameObject* segment : line.lineParent->children())
      for (const Vec3& point : DrawingOf(segment).positions) {
        // The outermost points lie kLineReach beyond the centre of an outer reel, so that constant
        // must stay smaller than the distance from there to the window's edge.
        EXPECT_GT(point.x, left);
        EXPECT_LT(point.x, right);
      }
  }
}

TEST(Paylines, TheReversedDrawingKeepsItsOwnConfiguredEndAndABoxAtZeroDrawsFromTheLeft) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  LineInfo& line = slot.linesInfo.lineInfo[5];
  // The case needs a line whose box is on the right; a reordered line table should stop the test
  // here.
  ASSERT_GT(line.lineBoxPosition.x, 0);
  LineRenderer& own = DrawingOf(line.lineParent.get());
  // A point that no cell has shows whether the reversed drawing writes to this end at all.
  own.positions[1] = {9, 9, 9};
  slot.ReverseLineVisuals(5);
  EXPECT_EQ(own.positions[1], (Vec3{9, 9, 9}));

  // Zero is the boundary of the direction test: the line now draws from the left, which does
  // overwrite the marked point with the centre of the first cell.
  line.lineBoxPosition.x = 0;
  slot.GenerateLineInfo();
  EXPECT_EQ(own.positions[1], slot.linePositions[line.lineNumbers[0]]);
  EXPECT_EQ(DrawingOf(line.lineParent->children()[2]).positions[1],
            (slot.linePositions[line.lineNumbers[2]] + Vec3{RidodEzora::kLineReach, 0, 0}));
}

TEST(Paylines, AnchorsAreTakenFromTheReelsAsTheyRest) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // This must be a copy, because GenerateLineInfo rewrites the anchors in place.
  const std::vector<Vec3> before = slot.linePositions;
  // The first reel resting lower, as after a blank stop.
  slot.RepositionReel(0, slot.reelInfo[0].reel->position().y - 1.5f);
  slot.GenerateLineInfo();
  // Cells 0 to 2 belong to the moved reel and follow it down; cells 3 to 5 belong to the second
  // reel and must stay exactly equal.
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(slot.linePositions[k].y, before[k].y - 1.5f, 1e-4) << k;
    EXPECT_EQ(slot.linePositions[3 + k], before[3 + k]) << k;
  }
  // The first line crosses the first reel in the middle row, cell 1, so its drawing must have
  // moved along with the anchor.
  EXPECT_EQ(DrawingOf(slot.linesInfo.lineInfo[0].lineParent->children()[0]).positions[0], slot.linePositions[1]);
}

TEST(Paylines, ABlankStopAtSetUpLeavesTheLinesOnTheRows) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  const std::vector<Vec3> before = slot.linePositions;
  // Every reel that rested on its symbols now rests blank-stopped, half a row lower.
  for (int r = 0; r < 3; ++r) {
    // A reel that already stopped on a blank is left as it is, or it would be lowered twice; its
    // cells are still compared below.
    if (slot.blankReel[r] != 0) continue;
    slot.blankReel[r] = 0.5f;
    // The shift is 2 x 0.5 x blankOffset, one whole blankOffset. Because blankReel records it, the
    // anchors are expected to come out unmoved, whereas the unrecorded shift in the previous test
    // moves them.
    slot.RepositionReel(r, slot.reelInfo[r].reel->position().y - 2 * 0.5f * slot.blankOffset);
  }
  slot.GenerateLineInfo();
  for (int cell = 0; cell < 9; ++cell) EXPECT_NEAR(slot.linePositions[cell].y, before[cell].y, 1e-4) << cell;
}

TEST(Paylines, TheLineButtonsCycleThroughFiveLinesAtBothEndsAndShowTheActiveOnes) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  // The line table and the count are cut down together, so that the buttons wrap at five instead
  // of nine.
  slot.linesInfo.lineInfo.resize(5);
  slot.lineCount = 5;
  struct Step {
    const char* button;
    int32_t lines;
  };
  // The steps build on one another, starting from 5 lines: up from 5 wraps to 1, and down from 1
  // wraps to 5.
  const Step steps[] = {{"IncreaseLines", 1}, {"IncreaseLines", 2}, {"DecreaseLines", 1},
                        {"DecreaseLines", 5}, {"DecreaseLines", 4}, {"IncreaseLines", 5}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.button) + " -> " + std::to_string(step.lines));
    world.Press(step.button);
    EXPECT_EQ(slot.lineCount, step.lines);
    EXPECT_EQ(world.TextOf("LineCount"), std::to_string(step.lines));
    // The bet is one coin per line here, so the total bet equals the number of lines.
    EXPECT_EQ(world.TextOf("TotalBet"), std::to_string(step.lines));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(world.Shown("Payline" + std::to_string(k)), k <= step.lines) << k;
  }
}

TEST(Paylines, LinesCannotBeChosenWhileTheReelsRunOrABonusGameRuns) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.StartSpin(9);
  world.Press("IncreaseLines");
  world.Press("DecreaseLines");
  EXPECT_EQ(slot.lineCount, 9);
  // The spin has to end first, or the running reels would still explain the second refusal.
  world.FinishSpin();
  world.profile().inBonusGame = true;
  // The methods are called directly, so the refusal must come from them and not from a button that
  // ignores presses.
  slot.IncreaseLines();
  slot.DecreaseLines();
  EXPECT_EQ(slot.lineCount, 9);
  // A refused choice must not bring up the lines either.
  EXPECT_FALSE(world.Shown("Payline1"));
}

TEST(Paylines, ShownLinesAreHiddenAgainByTheNextEvaluation) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  world.Press("DecreaseLines");
  EXPECT_TRUE(world.Shown("Payline8"));
  // With a face that pays nothing, no winning line can start blinking and show itself again.
  world.ForceFace(kNothingWins);
  world.StartSpin(8);
  world.Seconds(0.5);
  for (const LineInfo& line : slot.linesInfo.lineInfo) EXPECT_FALSE(line.lineParent->activeSelf());
}

// The last stop of a spin with `win` coins on line 1 at bet index `bet`.
void EndSpinWithWin(SlotWorld& world, float bet, float win) {
  RidodEzora& slot = world.slot();
  world.profile().currentBet = bet;
  LineInfo& line = slot.linesInfo.lineInfo[0];
  // The win is written straight into the line instead of being evaluated from a face, and it must
  // be in place, like the bet, before the last reel stops.
  line.winningValue = win;
  line.winner = true;
  line.winningIconIDs = {1, 1, 1};
  slot.StopReel(2);
}

TEST(Paylines, WinningLinesBlinkOnlyAfterAWinOfFortyLineBets) {
  struct Case {
    float bet;  // index: 1, 2 or 3 coins per line
    float win;
    bool blinks;
  };
  // The limit is 40 x (index + 1) coins: 40, 80 and 120. At index 1 a win of 78 is only 39 line
  // bets and stays below it, though it is more than 40 coins.
  for (const Case& c : {Case{0, 40, true}, Case{0, 39, false}, Case{1, 80, true}, Case{1, 78, false},
                        Case{2, 120, true}}) {
    SCOPED_TRACE(std::to_string(c.win) + " at bet index " + std::to_string(c.bet));
    SlotWorld world;
    RidodEzora& slot = world.Start();
    EndSpinWithWin(world, c.bet, c.win);
    EXPECT_EQ(slot.displayWinningEffects, c.blinks);
    // Sampled at 0.5, 0.85, 1.1 and 1.9 seconds: visible for three quarters of every second.
    std::vector<bool> seen;
    for (double wait : {0.5, 0.35, 0.25, 0.8}) {
      world.Seconds(wait);
      seen.push_back(world.Shown("Payline1"));
    }
    // The samples at 0.85 and 1.9 seconds fall into the last quarter of their second, when the
    // line is hidden.
    const std::vector<bool> blinking{true, false, true, false};
    EXPECT_EQ(seen, c.blinks ? blinking : std::vector<bool>(4, false));
    // A line that did not win stays out of the blink.
    EXPECT_FALSE(world.Shown("Payline2"));
  }
}

TEST(Paylines, TheCoinShowerRunsWhileTheBalanceCountsUpAfterABigWin) {
  SlotWorld world;
  world.Start();
  EndSpinWithWin(world, 0, 40);
  world.Frames(1);
  ParticleEmitter& shower = *world.engine().Find("CoinShower")->GetComponent<ParticleEmitter>();
  EXPECT_NE(world.profile().fluxCoins, world.profile().coins);
  EXPECT_TRUE(shower.emitting);
  world.FramesUntil([&] { return world.profile().fluxCoins == world.profile().coins; });
  // The wait ends on the frame where the display reaches the balance; one more frame gives the
  // shower time to react to that.
  world.Frames(1);
  EXPECT_FALSE(shower.emitting);
}

TEST(Paylines, ChoosingLinesEndsTheBlink) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  EndSpinWithWin(world, 0, 40);
  // At 0.2 seconds the blinking line is in its visible part, so seeing Payline1 below would not
  // prove that the blink has ended; the flag does.
  world.Seconds(0.2);
  world.Press("DecreaseLines");
  EXPECT_FALSE(slot.displayWinningEffects);
  EXPECT_TRUE(world.Shown("Payline1"));
  // The press went from nine lines to eight, so the ninth is the one left hidden.
  EXPECT_FALSE(world.Shown("Payline9"));
}

TEST(Paylines, CreateLineMakesOneHiddenLineTemplateAtTheNextFrame) {
  SlotWorld world;
  RidodEzora& slot = world.Start();
  slot.CreateLine();
  EXPECT_TRUE(slot.generatingLine);
  // The call only raises the flag; the objects are built on the next frame.
  EXPECT_EQ(world.engine().FindIncludingHidden("LineManager"), nullptr);
  world.Frames(1);
  EXPECT_FALSE(slot.generatingLine);
  // Find is enough for the manager, which stays active; only the template beneath it is hidden.
  GameObject* manager = world.engine().Find("LineManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(slot.lines.get(), manager);
  ASSERT_EQ(manager->children().size(), 1u);
  GameObject* line = manager->children()[0];
  EXPECT_EQ(line->name(), "NewLine");
  EXPECT_FALSE(line->activeSelf());
  EXPECT_NE(line->GetComponent<LineRenderer>(), nullptr);
  ASSERT_EQ(line->children().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(line->children()[i]->name(), "Segment " + std::to_string(i));
    EXPECT_NE(line->children()[i]->GetComponent<LineRenderer>(), nullptr);
  }

  // A second template joins the same manager, and a template draws as a line.
  slot.CreateLine();
  world.Frames(1);
  EXPECT_EQ(manager->children().size(), 2u);
  int managers = 0;
  for (GameObject* o : world.engine().Objects()) managers += o->name() == "LineManager";
  EXPECT_EQ(managers, 1);
  // The template takes the place of the first line's parent, so LineVisuals draws that line's
  // cells on the template's own segments.
  slot.linesInfo.lineInfo[0].lineParent = line->ref();
  slot.LineVisuals(0);
  // The first line's cell on the third reel is 3 x 2 + 1 = 7, and from there the last segment runs
  // out to the right.
  EXPECT_EQ(DrawingOf(line->children()[2]).positions[1], (slot.linePositions[7] + Vec3{RidodEzora::kLineReach, 0, 0}));
}

}  // namespace
}  // namespace sv::test
