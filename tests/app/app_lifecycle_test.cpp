#include "app/app_lifecycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sv {
namespace {

TEST(AppLifecycleTest, ReportsEachPauseAndResumeOnce) {
  AppLifecycle life;
  life.FirstFrameShown();
  std::vector<std::optional<bool>> got;
  got.push_back(life.SetFocused(false));   // pause
  got.push_back(life.SetMinimised(true));  // still paused: nothing new
  got.push_back(life.SetFocused(false));   // a repeat
  got.push_back(life.SetMinimised(false)); // still without focus
  got.push_back(life.SetFocused(true));    // resume
  got.push_back(life.SetFocused(true));    // a repeat
  got.push_back(life.SetMinimised(true));  // pause
  got.push_back(life.SetMinimised(false)); // resume
  const std::vector<std::optional<bool>> expected = {true, std::nullopt, std::nullopt, std::nullopt,
                                                     false, std::nullopt, true, false};
  EXPECT_EQ(got, expected);
  EXPECT_FALSE(life.paused());
}

// A new window is hidden, shown and focused while it is set up (SDL sends hidden/shown pairs as
// its renderer is made); until the first frame is shown that pauses nothing (each pause would
// save and reload the store).
TEST(AppLifecycleTest, WindowChangesBeforeTheFirstFrameAreIgnored) {
  AppLifecycle life;
  EXPECT_EQ(life.SetMinimised(true), std::nullopt);
  EXPECT_EQ(life.SetMinimised(false), std::nullopt);
  EXPECT_EQ(life.SetFocused(false), std::nullopt);
  EXPECT_EQ(life.SetFocused(true), std::nullopt);
  EXPECT_EQ(life.SetFocused(false), std::nullopt);
  EXPECT_FALSE(life.paused());
  life.FirstFrameShown();
  EXPECT_EQ(life.SetFocused(false), std::optional<bool>(true));
  EXPECT_EQ(life.SetFocused(true), std::optional<bool>(false));
  EXPECT_EQ(life.SetMinimised(true), std::optional<bool>(true));
}

}  // namespace
}  // namespace sv
