// The QA script: parsing, errors with their line numbers, and the commands' effects.
#include "app/qa_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/game_app.h"
#include "platform/ad_networks.h"
#include "support/app_world.h"

namespace sv {
namespace {

// Owns one game world per test. `app` points into `world`, so it is valid only until StartIn
// builds another world, and StartIn sets it again at once.
struct QaFixture : ::testing::Test {
  std::unique_ptr<test::AppWorld> world;
  GameApp* app = nullptr;
  void SetUp() override { StartIn("EngineCheck"); }
  void StartIn(const std::string& scene) {
    world = std::make_unique<test::AppWorld>(1, [&scene](AppOptions& options) { options.startScene = scene; });
    app = &world->app();
    app->Start();
  }
  // Returns the exit code and everything the script printed. Each call has its own runner, but the
  // game is the same one, so fields, frames and clock carry over from one call to the next within
  // a test.
  std::pair<int, std::string> Run(const std::string& script) {
    std::ostringstream out;
    QaRunner runner(*app, out);
    const int rc = runner.Run(ParseQaScript(script));
    return {rc, out.str()};
  }
};

TEST(QaParseTest, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
  const auto commands = ParseQaScript("# a comment\n\nframes 3\n  print gui  \nweb-reply http://x/ 1|2\n");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].verb, "frames");
  EXPECT_EQ(commands[0].rest, "3");
  EXPECT_EQ(commands[1].verb, "print");
  EXPECT_EQ(commands[1].rest, "gui");
  EXPECT_EQ(commands[2].rest, "http://x/ 1|2");
}

TEST_F(QaFixture, ErrorsNameTheLineAndStopTheRun) {
  struct Case {
    const char* script;
    const char* error;
  };
  // The whole output must equal the error, so nothing after the failing line may print. An
  // unclosed repeat is reported at the line of the repeat, a stray end at its own line. An error
  // inside a block keeps its line in the script, and it is reported once although the block was to
  // run three times.
  const std::vector<Case> cases = {
      {"frames 1\nbogus\nframes 1", "error: line 2: unknown command bogus\n"},
      {"frames x", "error: line 1: frames needs a number, got 'x'\n"},
      {"gui Nothing Like This", "error: line 1: no GUI button \"Nothing Like This\" is drawn\n"},
      {"press Nowhere", "error: line 1: no active object Nowhere\n"},
      {"print Nobody.field", "error: line 1: no active Nobody\n"},
      {"print EngineCheckShowcase.nothing", "error: line 1: EngineCheckShowcase has no field nothing\n"},
      {"set EngineCheckShowcase.blinks many", "error: line 1: not an integer: many\n"},
      {"force-face 1,2,3,4,5,6,7,8,9", "error: line 1: not available in this scene\n"},
      {"force-grid 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", "error: line 1: not available in this scene\n"},
      {"repeat 2\nframes 1", "error: line 1: repeat without end\n"},
      {"frames 1\nend", "error: line 2: end without repeat\n"},
      {"repeat x\nend", "error: line 1: repeat needs a count N\n"},
      {"repeat 3\nframes 1\nbogus\nend", "error: line 3: unknown command bogus\n"},
      {"print transform Nowhere", "error: line 1: no active object Nowhere\n"},
      {"gui-choose Theme Neon", "error: line 1: no GUI combo \"Theme\" with the item \"Neon\" is drawn\n"},
      {"scene Atlantis", "error: line 1: unknown scene Atlantis\n"},
      {"key home", "error: line 1: unknown key home\n"},
  };
  for (const Case& c : cases) {
    const auto [rc, out] = Run(c.script);
    EXPECT_EQ(rc, 2) << c.script;
    EXPECT_EQ(out, c.error) << c.script;
  }
}

TEST_F(QaFixture, PrintsAndSetsFieldsHoldersPrefsAndTheScene) {
  // `quit` ends the run with code 0, so the second `print scene` leaves no output. A missing pref
  // prints <missing> and is not an error. A component can be named alone or with its object in
  // front, and the output repeats the name as it was written.
  const auto [rc, out] = Run(
      "set WheelScore.coins 250\nprint WheelScore.coins\nset BetScore.isBetGame true\nprint BetScore.isBetGame\n"
      "print scene\nprint pref Coins\nset EngineCheckShowcase.degreesPerSecond 2.5\n"
      "print Showcase/EngineCheckShowcase.degreesPerSecond\nquit\nprint scene\n");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(out,
            "WheelScore.coins=250\nBetScore.isBetGame=true\nscene=EngineCheck\npref Coins=<missing>\n"
            "Showcase/EngineCheckShowcase.degreesPerSecond=2.5\n");
}

TEST_F(QaFixture, RepeatBlocksRunTheirBodyNTimesAndNest) {
  const int64_t before = app->engine().frame();
  // One pass of the outer block takes 2 + 2 * 1 = 4 frames, so three passes take 12. The unknown
  // verb under `repeat 0` does no harm because a verb is looked up only when its line is reached.
  const auto [rc, out] = Run("repeat 3\nframes 2\nrepeat 2\nframes 1\nend\nend\nrepeat 0\nbogus\nend\n");
  EXPECT_EQ(rc, 0) << out;
  EXPECT_EQ(app->engine().frame() - before, 3 * (2 + 2 * 1)) << "a count of 0 skips the body";
}

TEST_F(QaFixture, IndexedNamesAndTransformsNameTheKthActiveObject) {
  Engine& engine = app->engine();
  // The cards are created at x = 1, 2 and 3. With the first one inactive, Card#0 is the card at x
  // = 2, Card#1 the one at x = 3, and Card#2 no longer exists.
  for (float x : {1.0f, 2.0f, 3.0f}) engine.CreateObject("Card").transform.localPosition = {x, 0.5f, 0};
  engine.Find("Card")->SetActive(false);  // the first no longer counts
  // The newest object is at the back of the list, so this is the card at x = 3, printed below as
  // Card#1.
  GameObject& last = *engine.Objects().back();
  last.transform.localRotation = Quat::Euler(0, 0, 90);
  last.transform.localScale = {2, 2, 1};
  const auto [rc, out] = Run("print transform Card#0\nprint transform Card#1\nprint text Card#2\n");
  // Output from the lines before the error is kept, and the error follows it.
  EXPECT_EQ(out,
            "transform Card#0 position=2,0.5,0 rotation=0,0,0 scale=1,1,1\n"
            "transform Card#1 position=3,0.5,0 rotation=0,0,90 scale=2,2,1\n"
            "error: line 3: no active object Card#2\n");
  EXPECT_EQ(rc, 2);
}

TEST_F(QaFixture, CommandsAndRecordsRegisteredByTheGameAreDispatched) {
  std::vector<std::string> calls;
  // A command receives the rest of its line as one unsplit string. An empty return value means
  // success; any other text stops the run and is printed after "error: line N: ". The lambda
  // refers to locals of this test, so scripts that use it must run before the test ends.
  app->qaHooks().AddCommand("stand-in", [&calls](QaContext& qa, const std::string& args) -> std::string {
    calls.push_back(args);
    qa.runFrames(2);
    if (args == "bad") return "stand-in refuses bad";
    qa.out << "stand-in ran\n";
    return "";
  });
  int dice = 4;
  // The range given to the visitor is what makes `set` refuse 9, and the refused value is not
  // stored: dice stays at 5.
  app->qaHooks().AddRecord("DiceRegistry", [&dice](Engine&, FieldVisitor& v) { v.Field("count", dice, Range(1, 6)); });
  const int64_t before = app->engine().frame();
  const auto [rc, out] = Run("stand-in 1 2 3\nset DiceRegistry.count 5\nprint DiceRegistry.count\n"
                             "set DiceRegistry.count 9\n");
  EXPECT_EQ(out, "stand-in ran\nDiceRegistry.count=5\nerror: line 4: above the greatest value 6\n");
  EXPECT_EQ(calls, std::vector<std::string>{"1 2 3"});
  // Only the command's own two frames count, as `set` and `print` advance nothing. The "bad" call
  // has to come after this check because it also runs two frames before it refuses.
  EXPECT_EQ(app->engine().frame() - before, 2);
  EXPECT_EQ(dice, 5);
  EXPECT_EQ(Run("stand-in bad").second, "error: line 1: stand-in refuses bad\n");
}

TEST_F(QaFixture, ScriptedWebAndClockAndFrames) {
  const int64_t before = app->engine().frame();
  const auto start = app->manualClock()->Now();
  const auto [rc, out] = Run("frames 10\nseconds 0.5\nclock +3600\nweb-reply http://a/ hello\n");
  EXPECT_EQ(rc, 0) << out;
  // Half a second at 60 frames per second is 30 frames, and the 10 from `frames` make 40.
  EXPECT_EQ(app->engine().frame() - before, 40);
  const double moved = std::chrono::duration<double>(app->manualClock()->Now() - start).count();
  // The 40 frames move the clock by 40 / 60 of a second, about 0.667, on top of the jump of 3600.
  EXPECT_NEAR(moved, 3600 + 40.0 / 60, 1e-3) << "the clock follows game time and jumps";
  auto request = app->engine().web().Get("http://a/settings");
  app->Step();
  EXPECT_TRUE(request->done());
  EXPECT_EQ(request->result().text, "hello");
}

// A full-screen house ad is closed by a tap on its close button once the button is there, as in
// the window; a tap elsewhere leaves it up.
TEST_F(QaFixture, ATapOnTheHouseAdsCloseButtonClosesItOnceItIsThere) {
  HouseAdScreen& screen = AdNetworksOf(app->engine()).screen;
  ASSERT_TRUE(screen.ShowFullScreen(HouseAd{HouseAd::Kind::Interstitial, "admob", app->engine().time(), false}));
  struct Step {
    const char* script;
    bool stillUp;
  };
  // The order matters because all steps act on the same ad. The first tap hits the button's place
  // too early, the second comes after three seconds but elsewhere, and the third repeats the first
  // point and now closes the ad.
  for (const Step& step : {Step{"tap 436 46\n", true}, Step{"seconds 3\ntap 240 400\n", true},
                           Step{"tap 436 46\n", false}}) {
    SCOPED_TRACE(step.script);
    const auto [rc, out] = Run(step.script);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(screen.fullScreen().has_value(), step.stillUp);
  }
}

}  // namespace
}  // namespace sv

namespace sv {
namespace {

// The slot scene, for the commands that reach its machine and the profile.
struct QaSlotFixture : QaFixture {
  // Replaces the base SetUp instead of adding to it, so only this scene is started.
  void SetUp() override { StartIn("Reelhaven"); }
};

TEST_F(QaSlotFixture, HostileLinesAreErrorsAndLeaveTheGameAsItWas) {
  struct Case {
    const char* line;
    const char* errorPart;
  };
  // Some neighbouring cases fail at different stages. 2147483648 is one past the greatest int and
  // fails as a number, while 2147483647 is a valid int and fails on the field's range. In the same
  // way 1e30 for a bet is read and found too large, but 1e300 for coins is not accepted as a
  // number at all. A face of 99 is looked up and not found, whereas -1 already breaks the form of
  // the list.
  const std::vector<Case> cases = {
      {"set RidodEzora.numOfReels 100", "read-only"},
      {"set RidodEzora.faceIcons [1,2]", "read-only"},
      {"set RidodEzora.iconsPerReel 1000000", "above the greatest value 200"},
      {"set RidodEzora.iconsPerReel 0", "below the least value 1"},
      {"set RidodEzora.iconsPerReel 2147483648", "not an integer"},
      {"set RidodEzora.lineCount nan", "not an integer"},
      {"set RidodEzora.lineCount 1e30", "not an integer"},
      {"set UserData.coins nan", "not a number"},
      {"set UserData.coins inf", "not a number"},
      {"set UserData.coins 1e300", "not a number"},
      {"set UserData.coins -5", "below the least value 0"},
      {"set UserData.currentBet 1e30", "above the greatest value"},
      {"set UserData.bonusGame 99", "above the greatest value 5"},
      {"set UserData.tempBonusFrequency 2147483647", "above the greatest value 3"},
      {"force-face 1e300,1,1,1,1,1,1,1,1", "no symbol 1e300"},
      {"force-face 99,1,1,1,1,1,1,1,1", "no symbol 99"},
      {"force-face -1,1,1,1,1,1,1,1,1", "nine symbol IDs"},
      {"seconds 1e30", "longer than ten days"},
      {"frames 1e300", "longer than ten days"},
      {"clock +1e300", "more than thirty years"},
      {"clock +-1e12", "more than thirty years"},
      // A count past a long's range was converted anyway (undefined; in practice no pass at all).
      {"repeat 1e300\nframes 1\nend", "repeat needs a count N"},
      {"repeat 1000000001\nend", "repeat needs a count N"},
      // Coordinates past a float's range became an infinite pointer position.
      {"tap 1e300 1e300", "tap needs X Y"},
      {"tap 240 400 600", "tap needs X Y"},
      {"tap 240", "tap needs X Y"},
      {"shot /nonexistent-folder/shot.png", "could not write"},
  };
  // Taken before the refused lines and compared as text with the same three prints afterwards.
  const std::string before = Run("print RidodEzora.numOfReels\nprint UserData.coins\nprint RidodEzora.iconsPerReel\n").second;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto [rc, out] = Run(c.line);
    EXPECT_EQ(rc, 2);
    // rfind with position 0 can match only at the very start, so this checks that the output
    // begins with the error.
    EXPECT_EQ(out.rfind("error: line 1: ", 0), 0u) << out;
    EXPECT_NE(out.find(c.errorPart), std::string::npos) << out;
  }
  EXPECT_EQ(Run("print RidodEzora.numOfReels\nprint UserData.coins\nprint RidodEzora.iconsPerReel\n").second, before);
  // Plays on in the world that has just refused every line above. The nine symbol IDs fix the
  // face, so the coins after the spin are a known number.
  const auto [rc, out] = Run("force-face 1,2,3,1,2,3,10,10,10\npress Spin\nseconds 3\nprint UserData.coins\n");
  EXPECT_EQ(rc, 0) << out;
  EXPECT_EQ(out, "UserData.coins=491\n") << "the machine still plays";
}

}  // namespace
}  // namespace sv
