/*
 * Rewrites the plate's texts every frame from the current credits and the linked race, so a change
 * of either needs no notification.
 */
#include "minigames/horserace/race_stake_board.h"

#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "platform/engine.h"
#include "profile/coin_format.h"

namespace sv {

std::string RaceStakeBoard::PickLine(const Horse& horse) {
  if (horse.TrackNumber <= 0) return "on " + horse.Name;
  return "on #" + std::to_string(horse.TrackNumber) + " " + horse.Name;
}

void RaceStakeBoard::OnFrame() {
  const Game* race = game.get();
  // Without a race both texts keep what they last showed.
  if (!race) return;
  if (TextMesh* stake = stakeText.get()) stake->text = FormatWhole(Game::PlayerCredits(engine()));
  if (TextMesh* pick = pickText.get()) {
    const Horse* chosen = race->playerHorse.get();
    // An empty playerHorse brings the prompt back, even after a runner has been shown.
    pick->text = chosen ? PickLine(*chosen) : prompt;
  }
}

void RaceStakeBoard::Inspect(FieldVisitor& v) {
  v.Field("game", game);
  v.Field("stakeText", stakeText);
  v.Field("pickText", pickText);
  v.Field("prompt", prompt);
}

}  // namespace sv
