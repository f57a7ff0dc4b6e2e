// The stake plate shows the race's stake and, after the start, the player's runner by number.
#include "minigames/horserace/race_stake_board.h"
#include "race_track.h"

namespace sv::test {
namespace {

TEST(RaceStakeBoard, ShowsTheStakeThenThePick) {
  RaceTrack race;
  GameObject& board = race.engine().CreateObject("StakeBoard");
  auto& stake = race.engine().CreateObject("StakeText").AddComponent<TextMesh>();
  auto& pick = race.engine().CreateObject("PickText").AddComponent<TextMesh>();
  auto& shown = board.AddComponent<RaceStakeBoard>();
  shown.game = race.game().RefTo(&race.game());
  shown.stakeText = stake.RefTo(&stake);
  shown.pickText = pick.RefTo(&pick);
  // Differs from the default of 1000, so the text can only match if the board reads the current
  // stake.
  Game::PlayerCredits(race.engine()) = 2500;
  race.Frames(1);
  EXPECT_EQ(stake.text, "2500");
  EXPECT_EQ(pick.text, "pick a horse");
  // RaceTrack gives its runners no number, so the test sets one. It is the runner's own number,
  // not its index, that the plate shows.
  race.horse(4).TrackNumber = 5;
  race.game().ButtonHorseRed();
  race.Frames(1);
  EXPECT_EQ(pick.text, "on #5 Red");
}

TEST(RaceStakeBoard, PickLineWithoutANumberNamesTheHorse) {
  // PickLine is static and works from the runner passed in, so a Horse outside any engine will do.
  // Its default TrackNumber counts as no number.
  Horse horse;
  horse.Name = "Jade Star";
  EXPECT_EQ(RaceStakeBoard::PickLine(horse), "on Jade Star");
  horse.TrackNumber = 3;
  EXPECT_EQ(RaceStakeBoard::PickLine(horse), "on #3 Jade Star");
}

}  // namespace
}  // namespace sv::test
