/*
 * Covers the option parser in its two stages: Parse checks the arguments against a flag table and
 * reports unknown or malformed options, then Integer reads a value and checks it against a range.
 * Text that is no number therefore passes Parse and fails only in Integer.
 */
#include "math/command_args.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sv {
namespace {

// A null second field marks a switch that takes no value; otherwise it is the placeholder shown in
// the usage text and in the missing-value error.
const FlagInfo kFlags[] = {
    {"spins", "N", "spins to play"},
    {"json", nullptr, "print JSON"},
};

TEST(CommandArgsTest, ValuesAndSwitches) {
  std::string error;
  const auto args = CommandArgs::Parse({"--spins", "5e6", "--json"}, kFlags, error);
  ASSERT_TRUE(args) << error;
  EXPECT_TRUE(args->Has("json"));
  EXPECT_EQ(args->Integer("spins", 1, 1, 1'000'000'000, error), 5'000'000);
  const auto joined = CommandArgs::Parse({"--spins=120"}, kFlags, error);
  ASSERT_TRUE(joined);
  EXPECT_FALSE(joined->Has("json"));
  EXPECT_EQ(joined->Integer("spins", 1, 1, 1000, error), 120);
  EXPECT_EQ(joined->Text("missing", "fallback"), "fallback");
}

TEST(CommandArgsTest, WholeNumbersInEveryWrittenForm) {
  // A fraction is fine as long as the exponent makes the value whole: 2.50e1 is 25. The 9.2e18
  // lies just under the 64-bit limit of about 9.223e18.
  const std::pair<const char*, int64_t> cases[] = {
      {"3.2e9", 3'200'000'000}, {"1e9", 1'000'000'000}, {"2.50e1", 25}, {"1.0", 1},
      {"7", 7},                 {"1.25E2", 125},        {"9.2e18", 9'200'000'000'000'000'000},
  };
  for (const auto& [text, value] : cases) {
    std::string error;
    const auto args = CommandArgs::Parse({"--spins", text}, kFlags, error);
    ASSERT_TRUE(args) << text;
    EXPECT_EQ(args->Integer("spins", 1, 1, INT64_MAX, error), value) << text << ": " << error;
  }
}

TEST(CommandArgsTest, Errors) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--speed", "3"}, "unknown option '--speed'"},
      {{"spins"}, "unexpected argument 'spins'"},
      {{"--spins"}, "option '--spins' needs a value (N)"},
      {{"--json=1"}, "option '--json' takes no value"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(CommandArgs::Parse(c.args, kFlags, error));
    EXPECT_EQ(error, c.error);
  }
  // Some of these fail on value: 3.25e1 is 32.5, 0 is below the minimum and 9.3e18 is just over
  // the 64-bit limit. Others fail on form: .5e1 and 1.e3 would be whole, but lack a digit on one
  // side of the point.
  const std::string badNumbers[] = {"ten", "-5", "1e", "1.5", "", "1e30", "0", "3.25e1", ".5e1", "1.e3",
                                     "9.3e18", "1..2e3", "1.2.3"};
  for (const std::string& text : badNumbers) {
    std::string error;
    const auto args = CommandArgs::Parse({"--spins", text}, kFlags, error);
    ASSERT_TRUE(args) << text;
    EXPECT_FALSE(args->Integer("spins", 1, 1, INT64_MAX, error)) << text;
    EXPECT_EQ(error, "--spins must be a whole number from 1 to " + std::to_string(INT64_MAX) + ", not '" + text + "'");
  }
}

TEST(CommandArgsTest, UsageListsEveryFlag) {
  std::ostringstream out;
  PrintUsage(out, "tool [--spins N]", kFlags);
  EXPECT_EQ(out.str(),
            "usage: tool [--spins N]\n\noptions:\n"
            "  --spins N             spins to play\n"
            "  --json                print JSON\n");
}

}  // namespace
}  // namespace sv
