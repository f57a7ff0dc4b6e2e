/*
 * Hands the game the gamble's component registrar and pairs the scene "Blackjack" with its JSON
 * data.
 */
#include "minigames/gamble/gamble_registration.h"

#include "minigames/gamble/gamble_types.h"

namespace sv {

void RegisterGamble(GameRegistration& game) {
  game.Components(RegisterGambleComponents);
  game.DataScene("Blackjack", "blackjack.json");
}

}  // namespace sv
