/*
 * Runs the sim command in process and checks its exit code, report and error text. Seeds are
 * fixed, so results can be compared as text or as exact counts between runs, thread counts and the
 * reference path. Anything that varies from run to run, such as timing and progress, is expected
 * on the error stream, which keeps the text report repeatable.
 */
#include "math/sim_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

namespace sv {
namespace {

struct CommandRun {
  int code;
  std::string out, err;
};

// Each call gets fresh streams, so the output of two runs can be compared directly.
CommandRun Sim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunSimCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(SimCommandTest, JsonCarriesTheFigures) {
  const CommandRun run = Sim({"--spins", "20000", "--threads", "2", "--seed", "9", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json j = nlohmann::json::parse(run.out);
  for (const char* key : {"machine", "spins", "threads", "seed", "rtp", "ci95", "hitFrequency", "bonusFrequency",
                          "stddev", "maxWin", "seconds", "spinsPerSecond", "rtpWithBonus"})
    EXPECT_TRUE(j.contains(key)) << key;
  EXPECT_EQ(j["machine"], "reelhaven");
  EXPECT_EQ(j["spins"], 20000);
  EXPECT_EQ(j["threads"], 2);
  EXPECT_EQ(j["seed"], 9);
  ASSERT_EQ(j["ci95"].size(), 2u);
  // The interval must enclose the measured return, whatever the seed gave.
  EXPECT_LE(j["ci95"][0].get<double>(), j["rtp"].get<double>());
  EXPECT_GE(j["ci95"][1].get<double>(), j["rtp"].get<double>());
}

TEST(SimCommandTest, SameOptionsPrintTheSameText) {
  const std::vector<std::string> args = {"--spins", "30000", "--threads", "3", "--seed", "77", "--lines", "5"};
  const CommandRun a = Sim(args), b = Sim(args);
  ASSERT_EQ(a.code, 0) << a.err;
  // Works because the text report holds no time or speed; adding one to it would break this
  // comparison.
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("reelhaven (5 lines x 1 coin)"), std::string::npos) << a.out;
  EXPECT_NE(a.out.find("30,000 on 3 threads, seed 77"), std::string::npos) << a.out;
  EXPECT_NE(a.err.find("simulated 30,000 spins in"), std::string::npos) << a.err;  // timing stays on stderr
  std::vector<std::string> other = args;
  // Index 5 is the value after --seed. Another seed must change the report, or the equality above
  // would also hold for a command that ignores the seed.
  other[5] = "78";
  EXPECT_NE(Sim(other).out, a.out);
}

// A fixed seed must give the same spins however they are shared between threads, and whether they
// are paid by the fast path or by the reference path. The one-thread run is the baseline for both
// other runs.
TEST(SimCommandTest, TheReferencePathAndAnyThreadCountGiveTheSameFigures) {
  const CommandRun fast = Sim({"--spins", "50000", "--threads", "1", "--seed", "5", "--json"});
  ASSERT_EQ(fast.code, 0) << fast.err;
  const nlohmann::json f = nlohmann::json::parse(fast.out);
  EXPECT_FALSE(f["reference"].get<bool>());
  // The first variant changes the path and the thread count together, the second the thread count
  // alone, so a failure in the first but not in the second points to the path.
  for (const std::vector<std::string>& more : {std::vector<std::string>{"--threads", "4", "--reference"},
                                               std::vector<std::string>{"--threads", "8"}}) {
    std::vector<std::string> args = {"--spins", "50000", "--seed", "5", "--json"};
    args.insert(args.end(), more.begin(), more.end());
    const CommandRun run = Sim(args);
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    // These figures must match to the last bit, so an error of a single coin or hit shows.
    for (const char* key : {"hits", "bonusTriggers", "rtp", "maxWin", "hitFrequency"}) EXPECT_EQ(j[key], f[key]) << key;
    // This one gets a tolerance: floating-point sums can differ in their last digits with the
    // order in which they are added.
    EXPECT_NEAR(j["rtpWithBonus"].get<double>(), f["rtpWithBonus"].get<double>(), 1e-12);
  }
}

TEST(SimCommandTest, ProgressGoesToStderr) {
  const CommandRun run = Sim({"--spins", "1000", "--seed", "1", "--progress"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("sim: 100% (1,000 of 1,000 spins"), std::string::npos) << run.err;
  // With progress on the output stream, a report sent to a file or a JSON parser would be spoiled.
  EXPECT_EQ(run.out.find("sim:"), std::string::npos);
}

TEST(SimCommandTest, UsageAndErrors) {
  const CommandRun help = Sim({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("usage: starvault sim", 0), 0u);
  // The help text also lists the machines by name, so it depends on the data as well as on the
  // options.
  EXPECT_NE(help.out.find("machines:\n  reelhaven"), std::string::npos) << help.out;
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string error;
  };
  // As in the rtp command, code 2 is for an argument refused by itself and code 1 for one that
  // fails against the data or the machine. Unlike there, an unknown machine name is refused as an
  // argument here, with code 2. The upper limit for --spins is the greatest signed 64-bit number.
  const Case cases[] = {
      {{"--machine", "nosuch"}, 2, "starvault sim: unknown machine 'nosuch' (see starvault sim --help)\n"},
      {{"--spins", "0"}, 2, "starvault sim: --spins must be a whole number from 1 to 9223372036854775807, not '0' (see starvault sim --help)\n"},
      {{"--threads", "1000"}, 2, "starvault sim: --threads must be a whole number from 1 to 256, not '1000' (see starvault sim --help)\n"},
      {{"--data", "/nonexistent"}, 1, "starvault sim: /nonexistent/machines/reelhaven.json: cannot be read\n"},
      {{"--lines", "12"}, 1, "starvault sim: lines must be 1 to 9, not 12\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Sim(c.args);
    EXPECT_EQ(run.code, c.code) << c.error;
    // The whole message is compared, so changing an option's range or wording means changing this
    // table too.
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace sv
