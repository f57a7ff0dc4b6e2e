/*
 * Plays the cascading slot's scene in a headless game and checks it from outside: DropWorld loads
 * the scene, presses its objects and runs frames, while the tests read the machine's fields. One
 * test holds the scene against PlayCascadeSpin, fed from a copy of the machine's random stream;
 * the others cover price, bets, forced grids, line drawing, blur, announcements, the pays panel
 * and glints. Tests that spin call Settle first, so that the machine is idle when the spin is
 * asked for.
 */
#include "cascade/drop_verer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "cascade/cascade_spin.h"
#include "cascade/forced_grid.h"
#include "slot/slot_world.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

// The cascading slot's scene in the headless game.
class DropWorld : public test::SlotWorld {
 public:
  explicit DropWorld(uint64_t seed = 1) : SlotWorld(seed) {
    engine().LoadSceneNow("DropVerer");
    Frames(1);
  }
  DropVerer& machine() { return *engine().Find("DropVerer")->GetComponent<DropVerer>(); }
  // All three flags must be down: spinning goes up and down once for each drop while dropping
  // stays up for the whole cascade, so spinning alone does not show rest.
  bool Idle() {
    DropVerer& m = machine();
    return !m.dropping && !m.spinning && !m.generatingSymbols;
  }
  void Settle() {
    FramesUntil([this] { return Idle(); });
    Frames(40);  // the last refill's visits
  }
  // The full price of a spin, such as 20 lines at 1 coin = 20.
  float Price() { return static_cast<float>(machine().lineCount) * machine().betPerLine(); }
  // A pointer press and release over the object `name`, through the scene's camera.
  void Press(const std::string& name) {
    GameObject* object = engine().Find(name);
    // A failed assertion here leaves only this helper; the calling test runs on.
    ASSERT_NE(object, nullptr) << name;
    const Vec3 screen = engine().MainCamera()->WorldToScreenPoint(object->position());
    engine().input().QueuePointerDown({screen.x, screen.y});
    engine().input().QueuePointerUp({screen.x, screen.y});
    Frames(2);
  }
};

// One evaluated grid and its total pay. The defaulted comparison is exact, floats included, so the
// scene and the replay must add the same line pays in the same order.
struct Drop {
  GridFace face;
  float pay;
  bool operator==(const Drop&) const = default;
};

TEST(DropVererTest, TheSceneCascadesExactlyAsTheRecordsDo) {
  // Seeded paid and free spins through the real scene, each replayed by PlayCascadeSpin from the
  // machine's random stream as it stood when the spin began: the same grids, pays and free spins
  // at every drop. The first spin is forced to four scatters so that free spins are played too.
  DropWorld world(7);
  world.Settle();
  DropVerer& m = world.machine();
  const GridSymbols symbols = m.Symbols();
  std::vector<GridLineRows> rows;
  // The scene numbers its cells three to a column, while the records want a row from 0 to 2, so
  // each column's first cell number is subtracted: cell 7 in column 2 gives 7 - 6 = 1, the middle
  // row.
  for (const LineInfo& line : m.linesInfo.lineInfo)
    rows.push_back({line.lineNumbers[0], line.lineNumbers[1] - 3, line.lineNumbers[2] - 6, line.lineNumbers[3] - 9,
                    line.lineNumbers[4] - 12});
  ForcedGrid& forced = world.engine().process().Get<ForcedGrid>();
  forced.pending = true;
  forced.cells = {10, 1, 2, 10, 2, 3, 10, 4, 5, 10, 3, 4, 1, 2, 6};
  int spins = 0, cascades = 0, freeSpins = 0;
  while (spins < 30) {
    world.profile().coins = 1000;
    // Only paid spins are started here. While free spins remain the machine starts the next by
    // itself, and the loop just waits for it.
    if (m.scattersLeft == 0) m.StartSequence(m.Spin(world.Price()));
    const bool free = m.scattersLeft > 0;
    world.FramesUntil([&] { return m.dropping; });
    ASSERT_TRUE(m.dropping) << "spin " << spins;
    // If the forced grid is still pending now, this drop will take its symbols from it and not
    // from the random stream, so a replay could not match.
    const bool replayable = !forced.pending;
    // A copy, so that the replay can draw the same numbers without moving the machine's own
    // stream. It has to be taken before the spin draws its first symbol.
    Random stream = m.drawSource;
    std::vector<Drop> scene;
    // Read once the drop is under way, so the difference at the end counts just the free spins
    // that this spin awards.
    const int32_t awardedBefore = m.scattersLeft;
    bool wasSpinning = false;
    world.FramesUntil([&] {
      // Records a drop on the frame where spinning goes up. The flag stays up for several frames,
      // and without the edge test the same grid would be stored on each of them.
      if (m.spinning && !wasSpinning) {
        Drop d{};
        for (int c = 0; c < kGridCells; ++c) d.face[c] = m.faceIcons[c];
        for (const LineInfo& line : m.linesInfo.lineInfo)
          if (line.winningValue > 0) d.pay += line.winningValue;
        scene.push_back(d);
      }
      wasSpinning = m.spinning;
      return !m.dropping;
    });
    ++spins;
    freeSpins += free ? 1 : 0;
    // The forced spin counts towards the 30 and leaves its free spins to be played, but is not
    // compared.
    if (!replayable) continue;
    CascadeState state;
    // The state holds a view of the lines, so rows must outlive the replay.
    state.input.lines = rows;
    state.input.lineCount = m.lineCount;
    state.input.betPerLine = m.betPerLine();
    std::vector<Drop> records;
    const CascadeOutcome outcome = PlayCascadeSpin(
        symbols, state, [&] { return DrawAnySymbol(stream, symbols.frequencies); },
        [&](const CascadeState& s) { records.push_back({s.input.faceIcons, s.result.payTotal}); }, 1000);
    EXPECT_EQ(scene, records) << "spin " << spins;
    EXPECT_EQ(m.scattersLeft - awardedBefore, outcome.freeSpins) << "spin " << spins;
    cascades += scene.size() > 1 ? 1 : 0;
    world.Frames(30);  // the last refill's visits
    // Drawing from a copy leaves the machine's stream untouched for the next spin. The replay
    // advanced its own stream by reference, so equal next numbers mean that both made the same
    // count of draws.
    Random after = m.drawSource;
    EXPECT_EQ(after.Next(), stream.Next()) << "both drew as many symbols, spin " << spins;
  }
  // Guards against a seed with which each spin ends after one drop and the cascade steps go
  // uncompared.
  EXPECT_GT(cascades, 0) << "no spin cascaded; pick another seed";
  EXPECT_GE(freeSpins, 8) << "the forced scatters' free spins were played";
}

// The motion blur of each symbol of the drop now in play.
std::vector<float> SymbolBlurs(DropVerer& m) {
  std::vector<float> blurs;
  // A slot whose symbol has exploded holds no sprite until it is refilled, so empty slots are
  // skipped.
  for (const ReelInfo& column : m.reelInfo)
    for (const SlotInfo& slot : column.slotOrder)
      if (slot.sprite) blurs.push_back(slot.sprite->GetComponent<SpriteRenderer>()->motionBlur);
  return blurs;
}

TEST(DropVererTest, FallingSymbolsBlurAndRestSharp) {
  DropWorld world;
  world.Settle();
  DropVerer& m = world.machine();
  for (float blur : SymbolBlurs(m)) EXPECT_EQ(blur, 0.0f) << "at rest";
  world.profile().coins = 1000;
  m.StartSequence(m.Spin(world.Price()));
  float most = 0;
  // The condition runs as frames pass, so it also samples the blur on the way and keeps the
  // strongest value seen.
  world.FramesUntil([&] {
    for (float blur : SymbolBlurs(m)) most = std::max(most, blur);
    return m.spinning;
  });
  for (int frame = 0; frame < 20; ++frame) {
    for (float blur : SymbolBlurs(m)) most = std::max(most, blur);
    world.Frames(1);
  }
  // At a sixtieth of the speed, a blur of 0.2 stands for a fall of 12 units per second.
  EXPECT_GT(most, 0.2f) << "a falling symbol streaks";
  world.Settle();
  for (float blur : SymbolBlurs(m)) EXPECT_EQ(blur, 0.0f) << "settled";
}

// With 20 lines at 1 coin the price is 20, so 20 coins are just enough and leave 0, while 19 are
// refused and stay whole. Each case gets a fresh world, so no coins or running drop carry over.
TEST(DropVererTest, ASpinCostsLinesTimesBetAndAddsItAsExperience) {
  const struct {
    float coins;
    bool starts;
  } cases[] = {{20, true}, {19, false}};
  for (const auto& c : cases) {
    DropWorld world;
    world.Settle();
    DropVerer& m = world.machine();
    ASSERT_EQ(m.lineCount, 20);
    ASSERT_FLOAT_EQ(m.betPerLine(), 1);
    world.profile().coins = c.coins;
    const float experience = world.profile().experience;
    world.Press("Spin");
    EXPECT_EQ(m.dropping, c.starts) << c.coins;
    EXPECT_FLOAT_EQ(world.profile().coins, c.starts ? 0 : c.coins) << c.coins;
    EXPECT_FLOAT_EQ(world.profile().experience, experience + (c.starts ? 20 : 0)) << c.coins;
    if (c.starts) {
      // The fallback of -1 makes a value that was never stored fail, where a fallback of 0 would
      // pass unnoticed.
      EXPECT_EQ(world.engine().prefs().GetFloat("Coins", -1), 0) << "the price is stored when taken";
    }
  }
}

TEST(DropVererTest, LinesAndBetsWrapAndAreRefusedDuringASpin) {
  DropWorld world;
  world.Settle();
  DropVerer& m = world.machine();
  const struct {
    const char* press;
    int32_t lines, bet, expectLines, expectBet;
  } cases[] = {
      {"IncreaseBet", 20, 17, 20, 0}, {"DecreaseBet", 20, 0, 20, 17}, {"IncreaseBet", 20, 3, 20, 4},
      {"DecreaseLines", 1, 3, 20, 3}, {"IncreaseLines", 20, 3, 1, 3}, {"DecreaseLines", 5, 3, 4, 3},
  };
  for (const auto& c : cases) {
    // Lines and bet are set directly, so no case depends on the one before. Lines wrap between 1
    // and 20, and bet indices between 0 and 17.
    m.lineCount = c.lines;
    m.currentBet = c.bet;
    world.Press(c.press);
    EXPECT_EQ(m.lineCount, c.expectLines) << c.press << " " << c.lines << " " << c.bet;
    EXPECT_EQ(m.currentBet, c.expectBet) << c.press << " " << c.lines << " " << c.bet;
  }
  EXPECT_FLOAT_EQ(m.betAmounts[0], 0.1f);
  // Cleared first, so that finding it set at the end shows that the press during the spin did it.
  m.doubleWin = false;
  m.currentBet = 3;
  world.profile().coins = 100;
  world.Press("Spin");
  ASSERT_TRUE(m.dropping);
  world.Press("IncreaseBet");
  EXPECT_EQ(m.currentBet, 3) << "no bet change during a spin";
  EXPECT_TRUE(m.doubleWin) << "the offer opens all the same";
}

TEST(DropVererTest, AForcedGridPaysMarksAndExplodesItsWinners) {
  DropWorld world;
  world.Settle();
  DropVerer& m = world.machine();
  world.profile().coins = 100;
  // Wilds down column 0, bars in columns 1 and 2: every line reads W Bar Bar and pays 7 per coin.
  ForcedGrid& grid = world.engine().process().Get<ForcedGrid>();
  // The grid has to be pending before the press, since the spin picks it up as it begins.
  grid.pending = true;
  grid.cells = {9, 9, 9, 0, 0, 0, 0, 0, 0, 3, 4, 5, 6, 7, 8};
  world.Press("Spin");
  world.FramesUntil([&] { return m.totalPayout > 0; });
  // 20 lines x 7 per coin x a bet of 1 = 140. Column 3 holds neither wilds nor bars, so no run
  // grows past three.
  EXPECT_FLOAT_EQ(m.totalPayout, 140);
  EXPECT_EQ(world.TextOf("TotalWin"), "140");
  // Just over a second after the evaluation the winners have gone and their places are not yet
  // refilled; a check much earlier or later would miss that gap.
  world.Seconds(1.05);
  for (int c = 0; c < 3; ++c)
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(m.reelInfo[c].slotOrder[s].sprite) << c << "," << s << " exploded";
  // Column 3 had no part in a win, so its symbols survive the explosion.
  EXPECT_TRUE(m.reelInfo[3].slotOrder[0].sprite);
  world.FramesUntil([&] { return !m.dropping; });
  for (const ReelInfo& column : m.reelInfo)
    for (const SlotInfo& slot : column.slotOrder) EXPECT_TRUE(slot.sprite) << "refilled";
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

TEST(DropVererTest, AMachineThatCannotBePlayedRefusesToSpinAndSaysSo) {
  DropWorld world;
  world.Settle();
  DropVerer& m = world.machine();
  ASSERT_TRUE(m.playable) << "the shipped machine file plays";
  // Only this flag is changed. The machine is at rest and the coins are put in below, so the
  // refusal can come from nothing else.
  m.playable = false;
  world.profile().coins = 100;
  world.Press("Spin");
  world.Frames(2);
  EXPECT_FALSE(m.dropping);
  EXPECT_FLOAT_EQ(world.profile().coins, 100);
  bool said = false;
  for (const std::string& line : world.log().History()) said = said || line.find("spin refused") != std::string::npos;
  EXPECT_TRUE(said);
}

// Every line runs from its number box through its five cells and on five units past the far
// column; the lines of the right-hand boxes are drawn from the right. All pieces share the
// line's material and width.
TEST(DropVererTest, EveryLineIsDrawnFromItsBoxThroughItsFiveCells) {
  DropWorld world;
  // Taken without settling, as the lines depend on the scene's layout and not on the symbols.
  DropVerer& m = world.machine();
  const auto& anchor = m.linePositions;
  const Vec3 reach{5, 0, -0.5f};
  int fromRightLines = 0;
  for (const LineInfo& line : m.linesInfo.lineInfo) {
    SCOPED_TRACE(line.lineParent->name());
    const auto& cells = line.lineNumbers;
    ASSERT_EQ(cells.size(), 5u);
    const auto& own = *line.lineParent->GetComponent<LineRenderer>();
    const auto& segments = line.lineParent->children();
    ASSERT_EQ(segments.size(), 5u);
    // Boxes right of the centre have a positive x, and their lines run towards column 0.
    const bool fromRight = line.lineBoxPosition.x > 0;
    fromRightLines += fromRight;
    // The first piece starts half a unit from the box's centre, on the side facing the grid, and
    // its depth offset changes sign with the side.
    EXPECT_EQ(own.positions[0], line.lineBoxPosition + (fromRight ? Vec3{-0.5f, 0, 0.5f} : Vec3{0.5f, 0, -0.5f}));
    EXPECT_EQ(own.positions[1], anchor[cells[fromRight ? 4 : 0]]);
    for (size_t c = 0; c < 5; ++c) {
      const auto& segment = *segments[c]->GetComponent<LineRenderer>();
      EXPECT_EQ(segment.material, own.material) << c;
      EXPECT_EQ(segment.startWidth, m.linesInfo.lineWidth) << c;
      EXPECT_EQ(segment.positions[0], anchor[cells[c]]) << c;
      // Each segment starts at its own column's cell and ends at the next one in the line's
      // direction. From the left, segment 1 runs from column 1 to column 2 and segment 4 runs off
      // by reach; from the right, segment 1 runs from column 1 to column 0 and segment 0 runs off.
      Vec3 end;
      if (fromRight) end = c > 0 ? anchor[cells[c - 1]] : anchor[cells[0]] - reach;
      else end = c < 4 ? anchor[cells[c + 1]] : anchor[cells[4]] + reach;
      EXPECT_EQ(segment.positions[1], end) << c;
    }
  }
  // Both directions must occur, or one of the branches above would have gone unchecked.
  EXPECT_GT(fromRightLines, 0);
  EXPECT_LT(fromRightLines, static_cast<int>(m.linesInfo.lineInfo.size()));
}

// The glows laid over the symbols that won free spins.
int ScatterGlows(DropVerer& m) {
  // Glows are counted as children of the symbol sprites, so a glow goes when its symbol does. Each
  // name match adds 1.
  int glows = 0;
  for (const ReelInfo& column : m.reelInfo)
    for (const SlotInfo& slot : column.slotOrder)
      if (slot.sprite)
        for (const GameObject* child : slot.sprite->children()) glows += child->name() == "ScatterGlow(Clone)";
  return glows;
}

TEST(DropVererTest, AnAwardIsAnnouncedWithItsNumberAndGlowingScattersUntilTheFreeSpinStarts) {
  DropWorld world;
  world.Settle();
  DropVerer& m = world.machine();
  world.profile().coins = 100;
  GameObject* banner = world.Object("FreeSpinsWon");
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->activeSelf());
  // Four scatters down the first four columns' top row, nothing that pays: 8 free spins.
  ForcedGrid& grid = world.engine().process().Get<ForcedGrid>();
  grid.pending = true;
  grid.cells = {10, 1, 2, 10, 2, 3, 10, 4, 5, 10, 3, 4, 1, 2, 6};
  world.Press("Spin");
  world.FramesUntil([&] { return m.scattersLeft > 0; });
  ASSERT_EQ(m.scattersLeft, 8);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_EQ(banner->GetComponent<TextMesh>()->text, "8 FREE SPINS!");
  EXPECT_TRUE(banner->GetComponent<Animation>()->IsPlaying("ShowFreeSpinsWon"));
  EXPECT_EQ(ScatterGlows(m), 4) << "one glow on each scatter";
  // Nothing is pressed here: the first free spin starts by itself.
  world.FramesUntil([&] { return m.dropping; });
  EXPECT_FALSE(banner->activeSelf()) << "the first free spin clears the announcement";
  // By the first evaluation of the free spin the old symbols have been replaced, and their glows
  // with them.
  world.FramesUntil([&] { return m.spinning; });
  EXPECT_EQ(ScatterGlows(m), 0) << "the glows left with their symbols";
}

TEST(DropVererTest, PaysOpensItsPanelAtRestAndASpinOrATapClosesIt) {
  DropWorld world;
  world.Settle();
  DropVerer& m = world.machine();
  GameObject* panel = world.Object("PaysPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  world.Press("Pays");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(world.TextOf("PayRow1Pays5"), "1500") << "the wild's five in a line, per coin";
  world.Press("PaysPanel");
  EXPECT_FALSE(panel->activeSelf()) << "a tap on the panel closes it";
  world.Press("Pays");
  ASSERT_TRUE(panel->activeSelf());
  world.profile().coins = 100;
  // Started by a call and not by a press, so it must be the spin that closes the panel and not a
  // tap landing on it.
  m.StartSequence(m.Spin(world.Price()));
  world.Frames(1);
  EXPECT_FALSE(panel->activeSelf()) << "a spin closes it";
  world.Press("Pays");
  EXPECT_FALSE(panel->activeSelf()) << "it does not open while the symbols drop";
}

TEST(DropVererTest, GlintsTwinkleOnRestingSymbolsAndHideWhileADropRuns) {
  DropWorld world;
  world.Settle();
  DropVerer& m = world.machine();
  std::vector<GameObject*> glints;
  for (const char* name : {"Glint0", "Glint1", "Glint2"}) glints.push_back(world.Object(name));
  // A glint that was not found counts as hidden, so the loop never reads through a null pointer.
  const auto shown = [&] {
    int count = 0;
    for (GameObject* glint : glints) count += glint && glint->activeSelf();
    return count;
  };
  world.Seconds(2);
  EXPECT_GT(shown(), 0) << "a resting grid twinkles";
  for (GameObject* glint : glints) {
    if (!glint || !glint->activeSelf()) continue;
    float nearest = 1e9f;
    for (const ReelInfo& column : m.reelInfo)
      for (const SlotInfo& slot : column.slotOrder)
        if (slot.sprite) {
          // Distance is measured in x and y only, because a glint may lie at another depth than
          // the symbol it decorates.
          const Vec3 d = glint->position() - slot.sprite->position();
          nearest = std::min(nearest, std::hypot(d.x, d.y));
        }
    EXPECT_LT(nearest, 1.3f) << glint->name() << " sits on a symbol";
  }
  world.profile().coins = 100;
  m.StartSequence(m.Spin(world.Price()));
  world.Frames(2);
  EXPECT_EQ(shown(), 0) << "no glints while the drop runs";
}

}  // namespace
}  // namespace sv
