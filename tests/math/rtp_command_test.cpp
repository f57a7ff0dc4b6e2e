/*
 * Runs the rtp command in process, with string streams in place of the console, and checks its
 * exit code, output and error text. The expected figures come from calling the report functions
 * directly at the same settings, so the tests cover how the command passes options on and labels
 * its results. The bonus game figures are rebuilt from the wheel, memory and scene run data and
 * combined by hand into the return of the whole game. Tests that need other data build a temporary
 * folder and pass it with --data.
 */
#include "math/rtp_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "math/exact_report.h"
#include "math/machine_loader.h"
#include "math/memory_table_math.h"
#include "math/offer_rate.h"
#include "math/scene_run_record.h"
#include "math/wheel_math.h"
#include "math/report_format.h"
#include "tiny_machines.h"

namespace sv {
namespace {

struct CommandRun {
  int code;
  std::string out, err;
};

// Takes the arguments that follow the subcommand's name. Output and errors are kept apart so that
// a test can parse the JSON even when notes were written to the error stream.
CommandRun Rtp(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunRtpCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(RtpCommandTest, TextReportsTheExactFigures) {
  const CommandRun run = Rtp({});
  ASSERT_EQ(run.code, 0) << run.err;
  PlaySettings s;
  const ThreeReelMath m = test::Reelhaven();
  // Settles the default settings against the machine before the report is computed, so that the
  // figures are for the nine lines the command prints.
  ResolveSettings(m, s);
  const ExactReport r = ComputeExactReport(m, s);
  EXPECT_NE(run.out.find("line RTP     " + Percent(r.rtp, 4)), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("hit          " + Percent(r.events.anyLinePays, 3)), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("9 of 9 lines"), std::string::npos) << run.out;
}

TEST(RtpCommandTest, JsonCarriesTheFiguresOfTheSetting) {
  const CommandRun run = Rtp({"--json", "--lines", "1", "--bet", "2", "--double-payout"});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  for (const char* key : {"machine", "lines", "rtp", "hitFrequency", "bonusProbability", "seconds",
                          "pickBonus", "rtpWithPickBonus", "stdDev", "rules", "payDistribution", "symbols"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["machine"], "reelhaven");
  EXPECT_EQ(j["lines"], 1);
  // --bet takes an index into the machine's bets, not coins: index 2 is the bet of 3 coins per
  // line.
  EXPECT_EQ(j["betPerLine"], 3);
  EXPECT_EQ(j["rules"].size(), 20u);
  PlaySettings s;
  s.lines = 1;
  s.betIndex = 2;
  s.doublePayout = true;
  const ExactReport r = ComputeExactReport(test::Reelhaven(), s);
  EXPECT_DOUBLE_EQ(j["rtp"].get<double>(), r.rtp);
  EXPECT_DOUBLE_EQ(j["hitFrequency"].get<double>(), r.events.anyLinePays);
  EXPECT_DOUBLE_EQ(j["bonusProbability"].get<double>(), r.events.anyLineBonus);
  EXPECT_DOUBLE_EQ(j["pickBonus"]["expected"].get<double>(), r.pick.expected);
  // At 3 coins per line the return is still a fraction of the stake; the coins are a figure of their own.
  EXPECT_DOUBLE_EQ(j["lineReturn"].get<double>(), r.rtp);
  EXPECT_DOUBLE_EQ(j["expectedLineWin"].get<double>(), r.line.mean);
}

TEST(RtpCommandTest, LongSpinCountsEveryActiveLine) {
  const nlohmann::json j = nlohmann::json::parse(Rtp({"--json"}).out);
  PlaySettings s;
  const ThreeReelMath m = test::Reelhaven();
  ResolveSettings(m, s);
  const ExactReport r = ComputeExactReport(m, s);
  EXPECT_DOUBLE_EQ(j["longSpinProbability"].get<double>(), r.events.anyLineLongSpin);
  EXPECT_DOUBLE_EQ(j["lineLongSpinProbability"].get<double>(), r.line.longSpinProbability);
  // Nine lines cross the first two reels in more than one place, so some line spins long more often.
  EXPECT_GT(r.events.anyLineLongSpin, 2 * r.line.longSpinProbability);
  // The chance that at least one of nine lines spins long cannot exceed the sum of their nine
  // chances, and falls below it because lines can do so together.
  EXPECT_LT(r.events.anyLineLongSpin, 9 * r.line.longSpinProbability);
}

// Rebuilds the game return from its parts: the line return, plus the chance of a bonus per spin
// times the average bonus prize, divided by the stake. The five games share the starts equally, so
// that average is a fifth of the sum of their expected payouts.
TEST(RtpCommandTest, GameReturnCountsEveryGameOfTheRotationAtOneStartInFive) {
  const MemoryTableLoad memory = LoadMemoryTable(MemorySceneFile(DefaultDataDir()));
  ASSERT_TRUE(memory.table) << memory.error;
  const double memoryPrize = MemoryExpectedPayout(*memory.table);
  const WheelLoad wheel = LoadWheel(DefaultDataDir());
  ASSERT_TRUE(wheel.figures) << wheel.error;
  const SceneRunLoad runs = ReadSceneRuns(SceneRunFile(DefaultDataDir()));
  ASSERT_TRUE(runs.record) << runs.error;
  const SimulatedFigure dice = DicePayout(runs.record->dice);
  // The offer comes once per 30 presses of Spin; one press in 25 offers the double payout instead
  // of a spin, so below all lines it comes once per 28.8 spins played. At all lines a spin that
  // pays on every line does not show it.
  struct Case {
    int bet, lines;
    bool allLines;
  };
  // One case on each side of the all-lines rule, with different bets so that the division by the
  // stake is tested as well.
  for (const Case c : {Case{0, 9, true}, Case{2, 3, false}}) {
    const int bet = c.bet;
    const CommandRun run = Rtp({"--json", "--bet", std::to_string(bet), "--lines", std::to_string(c.lines)});
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    PlaySettings s;
    s.betIndex = bet;
    s.lines = c.lines;
    const ThreeReelMath m = test::Reelhaven();
    ResolveSettings(m, s);
    const ExactReport r = ComputeExactReport(m, s);
    const nlohmann::json& games = j["bonusGames"];
    ASSERT_EQ(games.size(), 5u);
    const char* names[] = {"pick bonus", "wheel", "memory", "dice", "horse race"};
    const double prizes[] = {r.pick.expected, wheel.figures->paid.bestStop, memoryPrize, dice.mean, 10000.0 / 3};
    // The dice payout is the one figure measured from recorded throws, so it alone must carry a
    // confidence interval.
    const bool exact[] = {true, true, true, false, true};
    // Sums share times prize over the five games, which gives the expected payout of one bonus
    // start.
    double trigger = 0;
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(games[i]["name"], names[i]);
      EXPECT_DOUBLE_EQ(games[i]["share"].get<double>(), 0.2);
      EXPECT_NEAR(games[i]["expectedPayout"].get<double>(), prizes[i], 1e-9) << names[i];
      EXPECT_EQ(games[i]["exact"].get<bool>(), exact[i]) << names[i];
      EXPECT_EQ(games[i].contains("ci95"), !exact[i]) << names[i];
      trigger += 0.2 * prizes[i];
    }
    EXPECT_NEAR(games[3]["ci95"][0].get<double>(), dice.mean - dice.ci95, 1e-9);
    EXPECT_TRUE(j["gameReturnLeavesOut"].empty());
    // Below all lines the rate is fixed at 1 / 28.8. At all lines it also depends on the chance
    // that a spin does not pay on every line, which is passed as the second argument.
    const double offer = c.allLines ? ComputeOfferRate({30, 25, 15}, 1 - r.events.everyLinePays).perSpin : 1 / 28.8;
    EXPECT_NEAR(j["bonusGamesPerSpin"]["bonusSpinOffer"].get<double>(), offer, 1e-12);
    // Only 24 presses in 25 become spins, so a rate per spin times 24 / 25 is the rate per press:
    // 1 / 28.8 * 24 / 25 = 1 / 30.
    EXPECT_NEAR(j["bonusSpinOfferPerPress"].get<double>(), c.allLines ? offer * 24 / 25 : 1.0 / 30, 1e-12);
    // Prizes are in coins while r.rtp is a fraction of the stake, so the bonus part is divided by
    // the total bet before the two are added.
    EXPECT_NEAR(j["gameReturn"].get<double>(), r.rtp + (r.events.anyLineBonus + offer) * trigger / r.totalBet, 1e-10)
        << "bet " << bet;
    EXPECT_NEAR(j["gameReturnWithoutOffer"].get<double>(), r.rtp + r.events.anyLineBonus * trigger / r.totalBet, 1e-12);
    EXPECT_NEAR(j["freeCoins"]["freeBonusCoinsPerHour"].get<double>(), trigger / 3, 1e-9);
  }
}

// The folder holds the machine file and nothing else. The command must still succeed, name the
// games it could not count and keep their places in the list; the pick bonus and the horse race
// need no further file.
TEST(RtpCommandTest, AGameWhoseDataIsMissingIsNamedAndLeftOut) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvault_rtp_left_out_test";
  std::filesystem::create_directories(dir / "machines");
  // A failed ASSERT leaves the test before its cleanup, so the folder may survive from an earlier
  // run; overwriting lets the copy succeed then.
  std::filesystem::copy_file(MachineFile(DefaultDataDir(), "reelhaven"), dir / "machines" / "reelhaven.json",
                             std::filesystem::copy_options::overwrite_existing);
  const CommandRun run = Rtp({"--data", dir.string(), "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  EXPECT_EQ(j["gameReturnLeavesOut"], nlohmann::json({"wheel", "memory", "dice"}));
  // The dice stay at index 3 with a null payout, so a reader of the JSON can tell a game left out
  // from one that pays 0.
  EXPECT_TRUE(j["bonusGames"][3]["expectedPayout"].is_null());
  EXPECT_NE(run.err.find("the wheel is not counted"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the dice are not counted"), std::string::npos) << run.err;
  std::filesystem::remove_all(dir);
}

TEST(RtpCommandTest, ReadsTheMachineFromAnotherDataFolder) {
  // The folder name differs from the other test's, so the two can run at the same time without
  // deleting each other's files.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvault_rtp_command_test";
  std::filesystem::create_directories(dir / "machines");
  std::ifstream in(MachineFile(DefaultDataDir(), "reelhaven"));
  nlohmann::json j = nlohmann::json::parse(in);
  // Giving all symbols one frequency changes the odds, so an equal return below would mean that
  // the shipped file was read instead.
  for (auto& icon : j["iconInfo"]) icon["frequency"] = "MostCommon";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the command opens it.
  std::ofstream(dir / "machines" / "allcommon.json") << j.dump();
  const CommandRun run = Rtp({"--data", dir.string(), "--machine", "allcommon", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out)["machine"], "allcommon");
  EXPECT_NE(nlohmann::json::parse(run.out)["rtp"], nlohmann::json::parse(Rtp({"--json"}).out)["rtp"]);
  std::filesystem::remove_all(dir);
}

TEST(RtpCommandTest, UsageAndErrors) {
  const CommandRun help = Rtp({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("usage: starvault rtp", 0), 0u);
  EXPECT_NE(help.out.find("--markdown"), std::string::npos);
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string error;
  };
  // Code 2 marks an argument refused on its own, and its message points to --help. Code 1 marks a
  // well-formed argument that does not fit the machine or the data: 10 lines pass the range 1 to
  // 64 but not this machine's 9.
  const Case cases[] = {
      {{"--lines", "10"}, 1, "starvault rtp: lines must be 1 to 9, not 10\n"},
      {{"--lines", "0"}, 2, "starvault rtp: --lines must be a whole number from 1 to 64, not '0' (see starvault rtp --help)\n"},
      {{"--bet", "3"}, 1, "starvault rtp: bet index must be 0 to 2, not 3\n"},
      {{"--bet", "64"}, 2, "starvault rtp: --bet must be a whole number from 0 to 63, not '64' (see starvault rtp --help)\n"},
      {{"--fast"}, 2, "starvault rtp: unknown option '--fast' (see starvault rtp --help)\n"},
      {{"--json", "--markdown"}, 2, "starvault rtp: --json and --markdown exclude each other (see starvault rtp --help)\n"},
      {{"--machine", "../x"}, 2, "starvault rtp: --machine must be a machine name, not '../x' (see starvault rtp --help)\n"},
      {{"--data", "/nonexistent"}, 1, "starvault rtp: /nonexistent/machines/reelhaven.json: cannot be read\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Rtp(c.args);
    EXPECT_EQ(run.code, c.code) << c.error;
    EXPECT_EQ(run.err, c.error);
    // A refused command must leave the output empty, so that a script never takes part of a report
    // for a result.
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace sv
