// The win button (position 5 of the buttons): after a winning spin it blinks between its lit and
// unlit pictures and offers the card gamble with that win as the stake; otherwise it opens the
// leaderboard with the balance.
#include <string>

#include "profile/bonus_holders.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr size_t kWinButton = 5;
constexpr float kWinBlinkSeconds = 0.3f;
constexpr const char* kGambleScene = "Blackjack";
constexpr const char* kLeaderboardScene = "LeaderBoardSampleScene";
}  // namespace

Task RidodEzora::BlinkWinBet() {
  while (profile() && profile()->winDoubleBet) {
    if (buttonInfo.size() > kWinButton) {
      ButtonInfo& win = buttonInfo[kWinButton];
      win.buttonUp = winBetButtonLight ? winBetButtonUpLight : winBetButtonUp;
      if (win.sprite) ShowSprite(win.sprite.get(), win.buttonUp);
    }
    winBetButtonLight = !winBetButtonLight;
    co_await Seconds(kWinBlinkSeconds);
  }
}

void RidodEzora::setDefaultButtonLeaderBoard() {
  if (buttonInfo.size() > kWinButton && tempButtonUp.valid()) {
    ButtonInfo& win = buttonInfo[kWinButton];
    win.buttonUp = tempButtonUp;
    win.buttonDown = tempButtonDown;
    if (win.sprite) ShowSprite(win.sprite.get(), win.buttonUp);
  }
  if (UserData* user = profile()) user->winDoubleBet = false;
}

void RidodEzora::PayTable() {
  UserData* user = profile();
  if (!user || !CanLeaveScene()) return;
  const bool gamble = user->winDoubleBet;
  const std::string scene = gamble ? kGambleScene : kLeaderboardScene;
  // Taking the stake for a scene that cannot open would lose the player's win.
  if (!engine().HasScene(scene)) {
    engine().log().Warn("PayTable: the scene " + scene + " is not available; nothing was taken");
    return;
  }
  Score::coins(engine()) = user->coins;
  BetScore::coins(engine()) = totalPayout;
  SaveData();
  if (gamble) {
    user->winDoubleBet = false;
    user->isDoubleWinScene = true;
    user->AddCoins(-totalPayout, false, static_cast<int32_t>(user->currentBet));
  }
  engine().LoadScene(scene);
}

void RidodEzora::GetSavedData() {}

}  // namespace sv
