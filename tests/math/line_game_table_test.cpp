// The simulator's line table against the game's own EvaluateFace: every triple of cell codes on
// every payline, and seeded faces at several play settings, give the same coins and bonus.
#include "math/line_game_table.h"

#include <gtest/gtest.h>

#include "math/simulator.h"
#include "math/three_reel_sim.h"
#include "tiny_machines.h"

namespace sv {
namespace {

// Fills the fields that hold for a whole run at one setting. faceIcons and blankReel are left to
// the caller, which must set them for each face before ExpectSame reads them.
FaceInput InputFor(const ThreeReelMath& m, const PlaySettings& s) {
  FaceInput input;
  input.lineNumbers = m.lineNumbers;
  input.lineCount = s.lines;
  input.bonusIconID = m.bonusIconID;
  input.betPerLine = BetPerLine(m, s);
  input.doublePayout = s.doublePayout;
  return input;
}

// Encodes the face once through table.Code, then pays it both ways. The ASSERTs return from this
// helper alone, so a mismatch is reported and the caller's loop goes on to the next face.
void ExpectSame(const LineGameTable& table, FaceInput& input, const std::string& what) {
  std::array<uint32_t, kFaceCellCount> codes;
  // Cells are numbered reel by reel, three to a reel, so cell / 3 is the reel: cell 7 belongs to
  // reel 2.
  for (int cell = 0; cell < kFaceCellCount; ++cell)
    codes[cell] = table.Code(input.faceIcons[cell], input.blankReel[cell / 3] != 0);
  const FaceResult reference = EvaluateFace(input);
  const LineGameTable::FacePay pay = table.Evaluate(codes);
  // Both sides are whole coins, which a float holds exactly up to 2^24, so exact equality is right
  // here.
  ASSERT_EQ(static_cast<float>(pay.coins), reference.totalWin) << what;
  ASSERT_EQ(pay.bonus, reference.tempBonusState > 0) << what;
}

TEST(LineGameTableTest, EveryTripleOnEveryPaylineAgreesWithEvaluateFace) {
  const ThreeReelMath m = test::Reelhaven();
  PlaySettings s;
  ASSERT_EQ(ResolveSettings(m, s), "");
  const std::optional<LineGameTable> table = LineGameTable::Build(m, s);
  ASSERT_TRUE(table);
  FaceInput input = InputFor(m, s);
  Random random(5);
  const uint32_t codes = static_cast<uint32_t>(table->codes());
  // The paylines share cells and reels, so a triple is tried on each line in turn rather than on
  // one line standing for all.
  for (size_t line = 0; line < m.lineNumbers.size(); ++line)
    for (uint32_t c0 = 0; c0 < codes; ++c0)
      for (uint32_t c1 = 0; c1 < codes; ++c1)
        for (uint32_t c2 = 0; c2 < codes; ++c2) {
          const uint32_t code[3] = {c0, c1, c2};
          // The other cells at random, so the other lines differ from face to face.
          for (int cell = 0; cell < kFaceCellCount; ++cell) input.faceIcons[cell] = random.Range(0, table->blankCode());
          for (int r = 0; r < kReelCount; ++r) {
            const bool blank = static_cast<int>(code[r]) == table->blankCode();
            // A reel counts as blank when its value is not zero, so 0.5 serves as well as 1. The
            // flag covers the whole reel, so the other lines see the blank there too.
            input.blankReel[r] = blank ? 0.5f : 0.f;
            // A blank reel keeps its random icons: the flag, not the icon, has to decide the code.
            if (!blank) input.faceIcons[m.lineNumbers[line][r]] = static_cast<int32_t>(code[r]);
          }
          ExpectSame(*table, input, "line " + std::to_string(line + 1));
        }
}

TEST(LineGameTableTest, SeededFacesAgreeAtEveryLineCountBetAndBoost) {
  const ThreeReelMath m = test::Reelhaven();
  // One generator runs on through all the settings, so each setting gets faces of its own and a
  // failure comes back on the next run.
  Random random(11);
  for (int lines = 1; lines <= 9; ++lines)
    for (int bet = 0; bet < m.maxBet; ++bet)
      for (bool doublePayout : {false, true}) {
        PlaySettings s;
        s.lines = lines;
        s.betIndex = bet;
        s.doublePayout = doublePayout;
        ASSERT_EQ(ResolveSettings(m, s), "");
        const ThreeReelSimMachine machine(m, s);
        ASSERT_NE(machine.table(), nullptr);
        FaceInput input = InputFor(m, s);
        for (int face = 0; face < 4000; ++face) {
          machine.DrawFace(random, input.faceIcons, input.blankReel);
          ExpectSame(*machine.table(), input, std::to_string(lines) + " lines, bet " + std::to_string(bet));
        }
      }
}

TEST(LineGameTableTest, AMachineWhosePaysAreNotWholeCoinsHasNoTable) {
  ThreeReelMath m = test::Reelhaven();
  // Half a coin per line makes an odd pay end in .5, which the table refuses: Build returns
  // nothing and gives the reason through its last argument.
  m.betAmounts = {0.5f, 1, 2};
  PlaySettings s;
  ASSERT_EQ(ResolveSettings(m, s), "");
  std::string error;
  EXPECT_FALSE(LineGameTable::Build(m, s, &error));
  EXPECT_NE(error.find("not a whole number"), std::string::npos);
  // Its simulation still runs, every spin through the game's evaluation.
  SimOptions o;
  o.spins = 5000;
  EXPECT_EQ(RunSimulation(ThreeReelSimMachine(m, s), o).tally.spins, 5000u);
}

}  // namespace
}  // namespace sv
