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

// A new window gains and loses the focus while the window manager settles it; until the first
// frame is shown that pauses nothing (each pause would save and reload the store).
TEST(AppLifecycleTest, FocusChangesBeforeTheFirstFrameAreIgnored) {
  AppLifecycle life;
  EXPECT_EQ(life.SetFocused(false), std::nullopt);
  EXPECT_EQ(life.SetFocused(true), std::nullopt);
  EXPECT_EQ(life.SetFocused(false), std::nullopt);
  EXPECT_FALSE(life.paused());
  EXPECT_EQ(life.SetMinimised(true), std::optional<bool>(true)) << "minimising still pauses";
  EXPECT_EQ(life.SetMinimised(false), std::optional<bool>(false));
  life.FirstFrameShown();
  EXPECT_EQ(life.SetFocused(false), std::optional<bool>(true));
  EXPECT_EQ(life.SetFocused(true), std::optional<bool>(false));
}

}  // namespace
}  // namespace sv
