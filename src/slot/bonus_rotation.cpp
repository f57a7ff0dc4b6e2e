// The bonus rotation and the launch of the mini-games, as profile/bonus_games.h declares them.
// Every bonus trigger advances the profile's bonusGame and starts that game. A mini-game is
// announced for 4 seconds; then its result holder is zeroed, its profile flag set, the profile's
// displays hidden and its scene loaded. The mini-game writes its coins into the holder and loads
// "Reelhaven" again, whose start-up pays them (bonus_return.cpp).
#include <string>

#include "profile/bonus_games.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr float kLaunchSeconds = 4;
}  // namespace

void RidodEzora::CallBonus() {
  SetNextBonus();
  UserData* user = profile();
  if (!user) return;
  const BonusGame* game = BonusGameAt(user->bonusGame);
  if (!game) return;
  if (!game->scene) {
    picks = tempBonusState;
    StartSequence(BonusFade());
    return;
  }
  StartSequence(LaunchExternalGame(*game));
}

void RidodEzora::SetNextBonus() {
  UserData* user = profile();
  if (!user) return;
  user->bonusGame += 1;
  if (user->bonusGame > kBonusGameCount) user->bonusGame = 1;
}

Task RidodEzora::Wheel() { return LaunchExternalGame(*BonusGameNamed("wheel")); }

Task RidodEzora::Memory() { return LaunchExternalGame(*BonusGameNamed("memory")); }

Task RidodEzora::Dice() { return LaunchExternalGame(*BonusGameNamed("dice")); }

Task RidodEzora::HorceRace() { return LaunchExternalGame(*BonusGameNamed("horse race")); }

Task RidodEzora::LaunchExternalGame(const BonusGame& game) {
  UserData* user = profile();
  if (spinning || !user || user->inBonusGame) co_return;
  StartSequence(ExternalBonusFade());
  co_await Seconds(kLaunchSeconds);

  Engine& e = engine();
  game.holder(e) = 0;
  if (game.clearsBetGame) BetScore::isBetGame(e) = false;
  SaveData();
  if (UserData* player = profile()) player->*game.flag = true;
  HideUserData();
  LoadBonusScene(game);
}

// A scene this build does not have would leave the player with the bonus flags set and the
// displays hidden; the launch is undone instead and the slot plays on.
void RidodEzora::LoadBonusScene(const BonusGame& game) {
  Engine& e = engine();
  if (e.HasScene(game.scene)) {
    e.LoadScene(game.scene);
    return;
  }
  e.log().Warn(std::string("Bonus game scene \"") + game.scene +
               "\" is not in this build; no bonus game is played and the slot carries on");
  if (UserData* user = profile()) {
    user->*game.flag = false;
    user->inBonusGame = false;
    user->inExternalBonusGame = false;
  }
  ShowUserData();
}

Task RidodEzora::ExternalBonusFade() {
  if (UserData* user = profile()) {
    user->inBonusGame = true;
    user->inExternalBonusGame = true;
  }
  AnnounceBonus();
  co_await Seconds(kAnnouncementSeconds);
  tempBonusState = 0;
  PlayBonusSound(kSecondBonusSound);
}

void RidodEzora::HideUserData() {
  for (const char* name : {"CoinInfo", "ExpInfo", "LevelInfo"})
    if (GameObject* display = engine().Find(name)) display->SetActive(false);
}

void RidodEzora::ShowUserData() {
  UserData* user = profile();
  if (!user) return;
  SetShown(user->objCoinInfo, true);
  SetShown(user->objExpInfo, true);
  SetShown(user->objLevelInfo, true);
}

void RidodEzora::SaveData() {
  if (UserData* user = profile()) user->dataSaved = true;
}

}  // namespace sv
