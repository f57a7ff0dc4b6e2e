#include "platform/check.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/gui.h"
#include "platform/gui_layout.h"

namespace sv {
namespace {

TEST(CheckDeathTest, AFailedCheckStopsNamingMessageAndCondition) {
  int calls = 0;
  SV_CHECK(++calls == 1, "a holding check goes on");  // evaluated once, and no stop
  EXPECT_EQ(calls, 1);
  EXPECT_DEATH(SV_CHECK(calls == 2, "calls counted twice"), "check failed: calls counted twice \\(calls == 2\\)");
}

// The GUI's checks are on in the build the tests run: each misuse stops with its message.
TEST(CheckDeathTest, GuiMisuseStops) {
  struct Case {
    const char* message;
    std::function<void()> misuse;
  };
  const Case cases[] = {
      {"EndPass without BeginPass", [] { Gui().EndPass(); }},
      {"GUI item outside a pass", [] { Gui().Label({0, 0, 10, 10}, "text"); }},
      {"End without a matching Begin", [] { GuiLayout().End(); }},
      {"layout item outside BeginArea", [] {
         GuiLayout layout;
         layout.BeginPass();
         layout.Next({1, 1});
       }},
      {"a layout group was left open in the previous pass", [] {
         GuiLayout layout;
         layout.BeginPass();
         layout.BeginArea({0, 0, 10, 10}, 0);
         layout.BeginPass();
       }},
  };
  for (const Case& c : cases) EXPECT_DEATH(c.misuse(), c.message) << c.message;
}

}  // namespace
}  // namespace sv
