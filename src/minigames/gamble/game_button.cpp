/*
 * Passes a press to the CardGame on the direct parent; without one, the press does nothing.
 */
#include "minigames/gamble/game_button.h"

#include "minigames/gamble/card_game.h"
#include "platform/game_object.h"

namespace sv {

void GameButton::OnPointerPress() {
  GameObject* parent = gameObject().parent();
  if (CardGame* game = parent ? parent->GetComponent<CardGame>() : nullptr) game->OnButton(Message);
}

}  // namespace sv
