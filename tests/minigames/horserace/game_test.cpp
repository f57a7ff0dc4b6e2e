// The race on a track built in code: the stake, the start, placing (crossings in one frame in
// array order), the payout by place, the result lines with the player's in lime, the panel 3 s
// after the fifth finisher, and leaving.
#include "race_track.h"

namespace sv::test {
namespace {

TEST(HorseRaceGame, TheStakeIs1000FromTheSlotAndTheBetInAGamble) {
  {
    // The inner block destroys this world before the next one is built, so the two engines never
    // exist together. RaceTrack sets no stake, so the 1000 comes from the game itself.
    RaceTrack race;
    EXPECT_FLOAT_EQ(Game::PlayerCredits(race.engine()), 1000);
  }
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};
  Engine& engine = world.engine();
  // Both values are in the holder before the Game exists, so it finds the bet whenever it takes up
  // its stake.
  BetScore::isBetGame(engine) = true;
  BetScore::coins(engine) = 40;
  auto& game = engine.CreateObject("Game").AddComponent<Game>();
  engine.Step();
  EXPECT_FLOAT_EQ(Game::PlayerCredits(engine), 40);
  EXPECT_FLOAT_EQ(game.betScore.tempCoins, 40);
}

TEST(HorseRaceGame, AButtonStartsTheRaceOnItsHorse) {
  const std::pair<const char*, size_t> buttons[] = {{"ButtonHorseBlue", 0}, {"ButtonHorseCyan", 1},
                                                    {"ButtonHorseGreen", 2}, {"ButtonHorsePink", 3},
                                                    {"ButtonHorseRed", 4}, {"ButtonHorseYellow", 5}};
  // A new track for each button, because a started race cannot show that the next button starts
  // one.
  for (const auto& [button, index] : buttons) {
    RaceTrack race;
    EXPECT_FALSE(race.game().IsStarted);
    race.Frames(30);
    EXPECT_FLOAT_EQ(race.horse(index).newPos.x, -1) << "runners wait for the start";
    ASSERT_TRUE(race.game().RunButton(button));
    EXPECT_TRUE(race.game().IsStarted);
    // The pick is kept in two forms: playerHorse refers to the Horse component, the camera's
    // HorseTransform to the object that carries it.
    EXPECT_EQ(race.game().playerHorse.get(), &race.horse(index)) << button;
    EXPECT_EQ(race.game().CameraFollowerScript->HorseTransform.get(), &race.horse(index).gameObject());
    EXPECT_FALSE(race.Shown("Buttons"));
    race.Frames(30);
    EXPECT_GT(race.horse(index).newPos.x, -1);
  }
  RaceTrack race;
  EXPECT_FALSE(race.game().RunButton("ButtonHorsePurple"));
}

TEST(HorseRaceGame, ThePayoutFollowsThePlayersPlace) {
  struct Case {
    size_t place;
    bool isBetGame;
    float stake, won;
  };
  // Places 1, 2 and 3 pay 10, 5 and 2 times the stake, so 1000 gives 10000, 5000 and 2000. From
  // fourth place on, a race from the slot gives the stake back while a gamble pays 0. The last row
  // shows the factor of 10 on a bet: 40 becomes 400.
  const Case cases[] = {{1, false, 1000, 10000}, {2, false, 1000, 5000}, {3, false, 1000, 2000},
                        {4, false, 1000, 1000},  {6, false, 1000, 1000}, {4, true, 40, 0},
                        {1, true, 40, 400}};
  for (const Case& c : cases) {
    Engine* engine = nullptr;
    RaceTrack race;
    engine = &race.engine();
    // The constructor has already run a frame with the default stake, so the mode and stake are
    // overwritten here, before the start.
    BetScore::isBetGame(*engine) = c.isBetGame;
    Game::PlayerCredits(*engine) = c.stake;
    race.game().ButtonHorseRed();
    // Runners 0, 1, ... cross one per frame; Red (4) takes the place asked for.
    std::vector<size_t> order = {0, 1, 2, 3, 5};
    // Places count from 1 and positions from 0. For place 3 the order becomes 0, 1, 4, 2, 3, 5;
    // for place 6, Red goes in at the end.
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(c.place - 1), 4);
    for (size_t i : order) {
      race.Cross(i);
      // Stepping after each crossing keeps the runners in separate frames. Crossing together, they
      // would be placed by index and not by this order.
      race.Frames(2);
    }
    EXPECT_EQ(race.horse(4).Place, static_cast<int32_t>(c.place));
    // Read after all six have finished, so it also shows that runners behind the player leave the
    // payout alone.
    EXPECT_FLOAT_EQ(race.game().PlayerWins, c.won) << "place " << c.place;
    EXPECT_FLOAT_EQ(BetScore::coins(*engine), c.won) << "replaced, not added to";
  }
}

TEST(HorseRaceGame, RunnersCrossingInOneFrameArePlacedInArrayOrder) {
  RaceTrack race;
  race.game().ButtonHorseBlue();
  // Neither the order of these calls (5, 2, 3) nor the distance past the line (runner 3 is
  // farthest, at 11) decides the places; the index does.
  race.Cross(5);
  race.Cross(2);
  race.Cross(3, 11);
  race.Frames(2);
  EXPECT_EQ(race.horse(2).Place, 1);
  EXPECT_EQ(race.horse(3).Place, 2);
  EXPECT_EQ(race.horse(5).Place, 3);
  EXPECT_EQ(race.horse(0).Place, kUnplaced);
  // tmp stands one above the number of finishers, which is the next place to give: 4 after three,
  // 6 after five.
  EXPECT_EQ(race.game().tmp, 4);
  EXPECT_TRUE(race.Shown("TextOn"));
}

TEST(HorseRaceGame, ResultLinesWithThePlayersInLime) {
  RaceTrack race;
  race.game().ButtonHorseGreen();
  for (size_t i : {2, 0}) {
    race.Cross(i);
    race.Frames(2);
  }
  EXPECT_EQ(race.Line(0), "<color=lime>1st Green</color>");
  EXPECT_EQ(race.Line(1), "2nd Blue");
  EXPECT_EQ(race.Line(6), "10000 COINS ");
  EXPECT_EQ(race.Line(2), "");
}

TEST(HorseRaceGame, TheResultPanelShows3SecondsAfterTheFifthFinisher) {
  RaceTrack race;
  race.game().ButtonHorsePink();
  for (size_t i = 0; i < 5; ++i) {
    race.Cross(i);
    race.Frames(2);
  }
  EXPECT_EQ(race.game().tmp, 6);
  // The two frames run after the fifth crossing already count: 176 more make 178, just short of
  // the 180 in 3 s, and the next four make 182.
  race.Frames(60 * 3 - 4);
  EXPECT_FALSE(race.Shown("youWinText"));
  race.Frames(4);
  EXPECT_TRUE(race.Shown("youWinText"));
  EXPECT_TRUE(race.Shown("buttoncollect"));
  EXPECT_FALSE(race.Shown("TextOn"));
  // The last runner is still placed, and its line still filled, with the panel already up.
  race.Cross(5);
  race.Frames(2);
  EXPECT_EQ(race.horse(5).Place, 6);
  EXPECT_EQ(race.Line(5), "6th Yellow");
  EXPECT_EQ(race.Line(3), "<color=lime>4th Pink</color>");
  EXPECT_EQ(race.Line(6), "1000 COINS ");
}

TEST(HorseRaceGame, BackLoadsTheSlotAndLeavesTheHolderAsItWas) {
  RaceTrack race;
  race.game().ButtonHorseRed();
  race.Frames(10);
  ASSERT_TRUE(race.game().RunButton("Back"));
  race.Frames(1);
  // The holder is 0 from the start, so this shows that leaving in mid-race writes neither a payout
  // nor the stake of 1000 into it.
  EXPECT_FLOAT_EQ(BetScore::coins(race.engine()), 0);
  const auto log = race.engine().log().TakeRecent();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.find("Reelhaven") != std::string::npos; }))
      << "this engine has no scenes: the load asked for is logged";
}

}  // namespace
}  // namespace sv::test
