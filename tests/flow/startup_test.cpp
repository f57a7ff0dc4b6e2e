/*
 * Follows the start-up path from the first scene through the consent screen and the loading bar to
 * the slot. Each test loads a scene by name, acts through its components or the back key, steps
 * frames and then reads the scene name, the stored preferences or the opened links. Scene changes
 * are checked only after at least one frame. Table cases each get their own world, so no stored
 * answer carries over.
 */
#include <gtest/gtest.h>

#include "flow/gdpr.h"
#include "flow/gdpr_keys.h"
#include "flow/lobby_x.h"
#include "flow_world.h"
#include "platform/rendering.h"

namespace sv {
namespace {

using test::FlowWorld;

// A stored 0 counts like no answer at all, and 7 leads on just as 1 does.
TEST(StartupTest, TheStoredAnswerChoosesTheConsentSceneOrTheEntryScene) {
  const struct {
    // When false, the key is left absent and the answer is not used.
    bool stored;
    int32_t answer;
    const char* scene;
  } cases[] = {{false, 0, "GDPR"}, {true, 0, "GDPR"}, {true, 1, "AppodealDemo"}, {true, 7, "AppodealDemo"}};
  for (const auto& c : cases) {
    FlowWorld world;
    if (c.stored) world.engine().prefs().SetInt(kResultGdpr, c.answer);
    world.Load("Startup");
    world.Frames(1);
    EXPECT_EQ(world.engine().sceneName(), c.scene) << c.answer;
  }
}

TEST(StartupTest, EitherAnswerIsRecordedAndTheCloseButtonLeadsIn) {
  const struct {
    bool yes;
    const char* shownPanel;
    // The choice itself, 1 for yes and 0 for no; the other key becomes 1 either way and tells only
    // that an answer was given.
    int32_t sdk;
  } cases[] = {{true, "YesPanel", 1}, {false, "NoPanel", 0}};
  for (const auto& c : cases) {
    FlowWorld world;
    world.Load("GDPR");
    GDPR* gdpr = world.Get<GDPR>("GDPR");
    ASSERT_NE(gdpr, nullptr);
    EXPECT_EQ(world.Get<TextMesh>("MainText")->text, "Appodeal Demo" + gdpr->notice());
    EXPECT_TRUE(gdpr->notice().starts_with(" personalizes your advertising experience using Appodeal."));
    c.yes ? gdpr->onYesClick() : gdpr->onNoClick();
    EXPECT_EQ(world.engine().prefs().GetInt(kResultGdpr), 1);
    EXPECT_EQ(world.engine().prefs().GetInt(kResultGdprSdk), c.sdk);
    EXPECT_EQ(world.engine().Find("MainPanel"), nullptr);
    EXPECT_NE(world.engine().Find(c.shownPanel), nullptr);
    // Answering only swaps the panels; closing is what leaves the scene.
    gdpr->onCloseClick();
    world.Frames(1);
    EXPECT_EQ(world.engine().sceneName(), "AppodealDemo");
  }
}

// The back key on the start-up path and in the lobby: an answered consent continues, the first
// screens leave the app, the lobby goes back to the slot.
TEST(StartupTest, TheBackKeyTakesEachScreensWayBack) {
  struct Case {
    const char* scene;
    const char* pressFirst;  // a button pressed before the back key, or nullptr
    const char* sceneAfter;  // nullptr: the app is asked to quit
  };
  for (const Case& c : {Case{"GDPR", "onNoClick", "AppodealDemo"}, Case{"GDPR", "onYesClick", "AppodealDemo"},
                        Case{"GDPR", nullptr, nullptr}, Case{"AppodealDemo", nullptr, nullptr},
                        Case{"Lobby", nullptr, "Reelhaven"}}) {
    SCOPED_TRACE(std::string(c.scene) + " " + (c.pressFirst ? c.pressFirst : "-"));
    FlowWorld world;
    world.Load(c.scene);
    if (c.pressFirst) world.Get<GdprButton>(c.pressFirst)->OnPointerRelease();
    world.Frames(2);
    world.engine().input().QueueBack();
    world.Frames(2);
    // Checked in both directions: a screen with a way back must not ask to quit.
    EXPECT_EQ(world.engine().quitRequested(), c.sceneAfter == nullptr);
    if (c.sceneAfter) EXPECT_EQ(world.engine().sceneName(), c.sceneAfter);
    // With 0 kept, the next start shows the consent scene again.
    if (!c.sceneAfter && std::string(c.scene) == "GDPR")
      EXPECT_EQ(world.engine().prefs().GetInt("result_gdpr", 0), 0) << "leaving unanswered records nothing";
  }
}

TEST(StartupTest, ThePrivacyLinkOpensTheAdNetworksPage) {
  FlowWorld world;
  world.Load("GDPR");
  world.Get<GDPR>("GDPR")->onPLClick();
  // Stops the test here if nothing was opened, before the first link is read.
  ASSERT_EQ(world.engine().links().opened().size(), 1u);
  EXPECT_EQ(world.engine().links().opened()[0], "https://starvault.games/ad-privacy");
}

TEST(StartupTest, TheLoadingBarFillsAtItsSpeedAndThenOpensTheSlot) {
  FlowWorld world;
  world.Load("AppodealDemo");
  LobbyX* bar = world.Get<LobbyX>("LobbyX");
  ASSERT_NE(bar, nullptr);
  bar->speed = 50;
  world.Seconds(1);
  // The tolerance of 1 equals 0.02 seconds of filling at speed 50.
  EXPECT_NEAR(bar->currentAmount, 50, 1.0);
  // The bar's x scale is the amount divided by 100, so 50 shows as 0.5.
  EXPECT_NEAR(world.engine().Find("LoadingBar")->transform.localScale.x, 0.5, 0.02);
  // 2.05 seconds at 50 make 102.5, just past the full 100; the two extra frames let the scene
  // change happen.
  world.Seconds(1.05);
  world.Frames(2);
  EXPECT_EQ(world.engine().sceneName(), "Reelhaven");
}

}  // namespace
}  // namespace sv
