/*
 * Compares the text from FormatWhole with the expected digits. Halves round away from zero, so 2.5
 * gives 3 and -2.5 gives -3, while -0.3 gives 0 without a minus sign. NaN and infinity come out as
 * words.
 */
#include "profile/coin_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace sv {
namespace {

TEST(CoinFormatTest, RoundsToAWholeNumberWithoutSeparators) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{0, "0"},           {500, "500"},         {999.4, "999"},   {999.5, "1000"},
                        {2.5, "3"},         {-2.5, "-3"},         {-0.3, "0"},      {1234567, "1234567"},
                        {16777216, "16777216"}, {1e12, "1000000000000"},
                        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                        {std::numeric_limits<double>::infinity(), "Infinity"}};
  for (const Case& c : cases) EXPECT_EQ(FormatWhole(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace sv
