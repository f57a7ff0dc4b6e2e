#include "cascade/cascade_spin.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "cascade/grid_refill.h"
#include "grid_symbols.h"
#include "platform/random.h"
#include "slot/strip_draw.h"

namespace sv {
namespace {

using namespace test;

constexpr GridLineRows kMiddle = {1, 1, 1, 1, 1};

// Hands out the listed IDs in order, then Z (which never pays).
struct ScriptedDraw {
  std::deque<int32_t> ids;
  int calls = 0;
  int32_t operator()() {
    ++calls;
    if (ids.empty()) return Z;
    const int32_t id = ids.front();
    ids.pop_front();
    return id;
  }
};

// The draws that populate a grid whose columns hold `rows[c]` = {row 0, row 1, row 2}: slot 0
// (the bottom row) first.
std::deque<int32_t> PopulateDraws(const std::array<std::array<int32_t, 3>, 5>& rows) {
  std::deque<int32_t> ids;
  for (const auto& column : rows)
    for (int s = 0; s < 3; ++s) ids.push_back(column[SlotRow(s)]);
  return ids;
}

CascadeState MiddleLineState(float bet) {
  CascadeState state;
  state.input.lines = std::span<const GridLineRows>(&kMiddle, 1);
  state.input.lineCount = 1;
  state.input.betPerLine = bet;
  return state;
}

TEST(CascadeSpinTest, WinnersExplodeTheSurvivorsFallAndTheGridPaysAgain) {
  // Drop 1: the middle row N7 N7 N7 Z Z pays N7's three (2 per coin). Its cells explode; the top
  // symbols (X) fall into the middle row and Z is drawn above them, so drop 2 reads X X X Z Z
  // (1 per coin), and drop 3 with Z everywhere above pays nothing and ends the cascade.
  const GridSymbols symbols = TestSymbols();
  CascadeState state = MiddleLineState(3);
  ScriptedDraw draw{PopulateDraws({{{X, N7, Z}, {X, N7, Z}, {X, N7, Z}, {Z, Z, Z}, {Z, Z, Z}}})};
  std::vector<GridFace> faces;
  std::vector<float> pays;
  const CascadeOutcome outcome = PlayCascadeSpin(symbols, state, draw, [&](const CascadeState& s) {
    faces.push_back(s.input.faceIcons);
    pays.push_back(s.result.payTotal);
  }, 100);
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_EQ(pays, (std::vector<float>{6, 3, 0}));
  for (int c = 0; c < 3; ++c) EXPECT_EQ(faces[1][GridCell(c, 1)], X) << "column " << c << " fell";
  EXPECT_DOUBLE_EQ(outcome.win, 9);
  EXPECT_DOUBLE_EQ(outcome.firstDropWin, 6);
  EXPECT_EQ(outcome.payingDrops, 2);
  // 15 to populate, then every drop's refill draws three IDs at each of 15 slot visits.
  EXPECT_EQ(draw.calls, 15 + 3 * 45);
  EXPECT_FALSE(outcome.cut);
}

TEST(CascadeSpinTest, AWinnerThatPaysNothingEndsTheCascadeAndItsCellsWaitForTheExplosion) {
  // Z Z Z on the middle row wins with a pay of 0: marked, but nothing is destroyed, so the
  // refill finds every place taken and the spin ends after one drop.
  const GridSymbols symbols = TestSymbols();
  CascadeState state = MiddleLineState(1);
  ScriptedDraw draw{PopulateDraws({{{X, Z, X}, {N7, Z, X}, {X, Z, N7}, {N7, X, X}, {X, N7, X}}})};
  int drops = 0;
  const CascadeOutcome outcome = PlayCascadeSpin(symbols, state, draw, [&](const CascadeState& s) {
    ++drops;
    EXPECT_TRUE(s.result.lines[0].winner);
    EXPECT_TRUE(s.marks[GridCell(0, 1)] && s.marks[GridCell(1, 1)] && s.marks[GridCell(2, 1)]);
  }, 100);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(outcome.win, 0);
  EXPECT_EQ(outcome.payingDrops, 0);
  EXPECT_EQ(draw.calls, 15 + 45);  // the refill still draws three IDs at every slot
  for (int c = 0; c < 3; ++c) EXPECT_EQ(state.grid[c][1].ID, Z) << "the marked symbols stay in the records";
}

TEST(CascadeSpinTest, ScattersOfTheLastEvaluationAreAwardedAtTheEnd) {
  // Four scatters on the top row of a grid that pays once: 8 free spins after both drops.
  const GridSymbols symbols = TestSymbols();
  CascadeState state = MiddleLineState(1);
  ScriptedDraw draw{PopulateDraws({{{S, N7, Z}, {S, N7, Z}, {S, N7, Z}, {S, Z, Z}, {Z, Z, Z}}})};
  const CascadeOutcome outcome = PlayCascadeSpin(symbols, state, draw, [](const CascadeState&) {}, 100);
  EXPECT_EQ(outcome.payingDrops, 1);
  EXPECT_EQ(outcome.freeSpins, 8);
  // The scatters fell into the middle row: the second drop still counts four.
  EXPECT_EQ(state.result.scatterCount, 4);
}

TEST(CascadeSpinTest, TheDropCapStopsAnEndlessCascade) {
  // Only N7 is ever drawn: every drop pays, so only the cap ends the spin.
  GridSymbols symbols = TestSymbols();
  CascadeState state = MiddleLineState(1);
  int calls = 0;
  const CascadeOutcome outcome = PlayCascadeSpin(symbols, state, [&] { ++calls; return N7; },
                                                 [](const CascadeState&) {}, 7);
  EXPECT_TRUE(outcome.cut);
  EXPECT_EQ(outcome.payingDrops, 7);
  EXPECT_DOUBLE_EQ(outcome.win, 7 * 8);
}

TEST(CascadeSpinTest, SymbolDrawsKeepToAllButTheLastEntry) {
  // Five symbols configured: the rejection draw only ever gives IDs 0 to 3.
  const std::vector<int> frequencies = {0, 1, 2, 3, 0};
  Random random(42);
  std::array<int, 5> seen{};
  for (int i = 0; i < 20000; ++i) ++seen[static_cast<size_t>(DrawAnySymbol(random, frequencies))];
  EXPECT_EQ(seen[4], 0);
  for (int id = 0; id < 4; ++id) EXPECT_GT(seen[id], 0) << id;
  // Weights 1, 1/2, 1/3, 1/4: the first is drawn about four times as often as the fourth.
  EXPECT_NEAR(static_cast<double>(seen[0]) / seen[3], 4.0, 0.4);
  const std::vector<double> p = AnySymbolProbabilities(frequencies);
  EXPECT_EQ(p[4], 0);
  EXPECT_NEAR(p[0], 1 / (1 + 0.5 + 1 / 3.0 + 0.25), 1e-6);
}

}  // namespace
}  // namespace sv
