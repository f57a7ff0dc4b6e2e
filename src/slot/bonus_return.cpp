// The slot scene starting again after a mini-game or the card gamble. At creation a return from a
// mini-game shows an interstitial; at first activation the holder of the game that ran (found by
// its flag in profile/bonus_games.h) is paid into the balance (counting up) and its flags are
// cleared. Every third return from the card gamble shows an interstitial too.
#include "profile/bonus_games.h"
#include "profile/saturating.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr int32_t kGambleReturnsPerInterstitial = 3;
}  // namespace

void RidodEzora::HandleExternalBonusReturn() {
  UserData* user = profile();
  if (!user || !user->inExternalBonusGame) return;
  user->inExternalBonusGame = false;
  InterstitialAfterBonus(*user);
}

Task RidodEzora::CollectReturningWinnings() {
  Engine& e = engine();
  if (UserData* user = profile(); user && user->isDoubleWinScene) {
    AddCoins(BetScore::coins(e), true);
    displayWinningEffects = true;
    user->isDoubleWinScene = false;
    user->interstitialCounter = SaturatingAdd(user->interstitialCounter, 1);
    if (user->interstitialCounter > kGambleReturnsPerInterstitial - 1) {
      user->interstitialCounter = 0;
      InterstitialAds();
      co_await Seconds(kInterstitialWait);
    }
  }
  UserData* user = profile();
  if (!user) co_return;
  user->winDoubleBet = false;
  user->isDoubleWinScene = false;
  // Each flag in rotation order pays its holder once (the memory cards and the dice share one).
  for (const BonusGame& game : kBonusGames) {
    if (!game.flag) continue;
    if (user->*game.flag) {
      AddCoins(game.holder(e), true);
      EndExternalBonusGame();
    }
    user->*game.flag = false;
  }
  // A slot that starts can have no bonus under way: a flag left from a bonus that never opened
  // would refuse every spin.
  if (user->inBonusGame) {
    e.log().Warn("A bonus game left unfinished was cleared; the slot plays on");
    EndExternalBonusGame();
  }
}

void RidodEzora::EndExternalBonusGame() {
  ShowUserData();
  displayWinningEffects = true;
  if (UserData* user = profile()) {
    user->inBonusGame = false;
    user->inExternalBonusGame = false;
  }
}

}  // namespace sv
