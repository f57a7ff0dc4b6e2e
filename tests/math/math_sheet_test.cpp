/*
 * Holds the written math sheet to figures computed afresh from the machine's data. The committed
 * document must equal the command's output byte for byte, and the other tests build expected table
 * rows from the exact report and look for them in the sheet. A change to the data or to the
 * sheet's layout therefore needs the document generated again.
 */
#include "math/math_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "math/exact_report.h"
#include "math/game_return.h"
#include "math/report_format.h"
#include "math/rtp_command.h"
#include "tiny_machines.h"

namespace sv {
namespace {

TEST(MathSheetTest, CommittedSheetMatchesTheData) {
  // docs/ sits beside data/ in the source tree.
  const std::filesystem::path file = DefaultDataDir() / ".." / "docs" / "math-reelhaven.md";
  std::ifstream in(file);
  ASSERT_TRUE(in) << file << " is missing; run scripts/make-math-sheet.sh";
  std::ostringstream committed, generated, err;
  committed << in.rdbuf();
  ASSERT_EQ(RunRtpCommand({"--machine", "reelhaven", "--markdown"}, generated, err), 0) << err.str();
  // Compared inside EXPECT_TRUE so that a difference prints the short hint and not both sheets in
  // full.
  EXPECT_TRUE(committed.str() == generated.str())
      << file << " is out of date with data/machines/reelhaven.json; run scripts/make-math-sheet.sh";
}

TEST(MathSheetTest, ListsTheFiguresOfEveryLineCount) {
  const ThreeReelMath m = test::Reelhaven();
  std::ostringstream sheet;
  WriteMathSheet(sheet, m, PlaySettings{});
  for (int lines = 1; lines <= 9; ++lines) {
    PlaySettings s;
    s.lines = lines;
    const ExactReport r = ComputeExactReport(m, s);
    // The row is built with the same Percent formatting as the sheet, so the search compares
    // rounded text and needs no tolerance.
    const std::string row = "| " + std::to_string(lines) + " | " + std::to_string(lines) + " | " + Percent(r.rtp) +
                            " | " + Percent(r.events.anyLinePays) + " | ";
    EXPECT_NE(sheet.str().find(row), std::string::npos) << row;
  }
  for (const PayRule& rule : PayRules()) EXPECT_NE(sheet.str().find(rule.condition), std::string::npos) << rule.rule;
}

TEST(MathSheetTest, OpensWithTheGameReturnAtEveryBetAndLineCount) {
  const ThreeReelMath m = test::Reelhaven();
  BonusGameSources sources;
  // The memory game's payout is given directly, so this test does not read that game's scene file.
  sources.memoryPayout = 400;
  std::ostringstream out;
  WriteMathSheet(out, m, PlaySettings{}, &sources);
  const std::string sheet = out.str();
  const size_t symbols = sheet.find("## Symbols");
  ASSERT_NE(symbols, std::string::npos);
  // Cut off at the symbols heading, so a figure further down the sheet cannot satisfy a check
  // meant for the opening.
  const std::string opening = sheet.substr(0, symbols);
  EXPECT_NE(opening.find("generous by design"), std::string::npos);
  EXPECT_NE(opening.find("tuned to the line game's return, 93.74%"), std::string::npos) << opening;
  // 30 presses of Spin to an offer, of which 24 in 25 become spins: 30 * 24 / 25 = 28.8.
  EXPECT_NE(opening.find("once per 28.800 spins played"), std::string::npos) << opening;
  for (int lines = 1; lines <= 9; ++lines) {
    std::string row = "| " + std::to_string(lines) + " |";
    for (int bet = 0; bet < m.maxBet; ++bet) {
      PlaySettings s;
      s.lines = lines;
      s.betIndex = bet;
      ASSERT_EQ(ResolveSettings(m, s), "");
      const GameReturn game = ComputeGameReturn(m, ComputeExactReport(m, s), sources);
      // Each bet adds two cells, the return with the bonus spin offer and without it, so three
      // bets give six cells after the line count.
      row += " " + Percent(game.gameReturn) + " | " + Percent(game.gameReturnWithoutOffer) + " |";
    }
    // The newline makes the row end after the last bet; a further column would fail the search.
    EXPECT_NE(opening.find(row + "\n"), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace sv
