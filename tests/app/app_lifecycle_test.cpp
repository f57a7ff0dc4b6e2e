#include "app/app_lifecycle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sv {
namespace {

TEST(AppLifecycleTest, ReportsEachPauseAndResumeOnce) {
  AppLifecycle life;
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

}  // namespace
}  // namespace sv
