// Scene data of the card gamble, every key one of the components' declared fields:
//   {"type": "CardGame", "Deck": "NAME" (a DeckStandard), "Camera": "Main Camera",
//    "WinCoinsText": "NAME", "WinDealerText": "NAME" (TextMesh objects), "winSound": "NAME",
//    "dealSound": "NAME" (AudioSource objects), "moments": "NAME" (a GuessMoments)}
//   the table's own AudioSource is its background
//   {"type": "GuessMoments", "winCaption", "lossBanner", "lossFlash", "lossShake": "NAME" (objects with an
//    Animation), "popClip", "flashClip", "shakeClip": clip names}
//   {"type": "GameButton", "Message": "red" | "black" | "collect" | "pik" | "herc" | "karon" | "tref"}
// The CardGame's children "MessagePlayerWins" (its TextMesh holds the caption), "MessageDealerWins"
// (with the losing sound), "MessageTie", "DefOkvir" (the frame sprite), "Deck-Plane" and the
// buttons are found by name when the table starts.
#include "minigames/gamble/gamble_types.h"

#include "minigames/gamble/card_game.h"
#include "minigames/gamble/game_button.h"
#include "minigames/gamble/guess_moments.h"

namespace sv {

void RegisterGambleComponents(ComponentTypes& types) {
  types.Add<CardGame>();
  types.Add<GameButton>();
  types.Add<GuessMoments>();
}

}  // namespace sv
