/*
 * Guards the generated math sheet: the committed copy must equal what the rtp command writes now,
 * and the sheet must hold the figures that ComputeExactReport gives for 1 to 9 lines. A change to
 * the machine's data or to the sheet's layout therefore needs the sheet made again.
 */
#include "math/math_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "math/exact_report.h"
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
    // Rebuilds the start of a table row with the same Percent formatter, so both sides round
    // alike. The line count fills the first two columns; columns after the hit frequency are not
    // compared.
    const std::string row = "| " + std::to_string(lines) + " | " + std::to_string(lines) + " | " + Percent(r.rtp) +
                            " | " + Percent(r.events.anyLinePays) + " | ";
    EXPECT_NE(sheet.str().find(row), std::string::npos) << row;
  }
  for (const PayRule& rule : PayRules()) EXPECT_NE(sheet.str().find(rule.condition), std::string::npos) << rule.rule;
}

}  // namespace
}  // namespace sv
