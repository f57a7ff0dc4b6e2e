// The bonus rotation and the launch of the mini-games. Every bonus trigger advances the profile's
// bonusGame (1 pick bonus, 2 fortune wheel, 3 memory cards, 4 dice, 5 horse race, then 1 again)
// and starts that game. A mini-game is announced for 4 seconds; then its result holder is zeroed,
// its profile flag set, the profile's displays hidden and its scene loaded. The mini-game writes
// its coins into the holder and loads "Reelhaven" again, whose start-up pays them
// (bonus_return.cpp).
#include <string>

#include "slot/ridod_ezora.h"

namespace sv {

// One row of the hand-over table.
struct RidodEzora::ExternalGame {
  const char* scene;
  float& (*holder)(Engine&);  // the holder zeroed at launch and read on return
  bool UserData::*flag;       // the profile flag that tells the slot's start-up where it returns from
  bool clearsBetGame;         // the horse race also clears BetScore.isBetGame
};

namespace {
constexpr int32_t kRotationLength = 5;
constexpr float kLaunchSeconds = 4;
constexpr float kAnnouncementSeconds = 3.1f;
constexpr size_t kSecondBonusSound = 4;
}  // namespace

void RidodEzora::CallBonus() {
  SetNextBonus();
  UserData* user = profile();
  if (!user) return;
  switch (user->bonusGame) {
    case 1:
      picks = tempBonusState;
      StartSequence(BonusFade());
      break;
    case 2:
      StartSequence(Wheel());
      break;
    case 3:
      StartSequence(Memory());
      break;
    case 4:
      StartSequence(Dice());
      break;
    case 5:
      StartSequence(HorceRace());
      break;
    default:
      break;
  }
}

void RidodEzora::SetNextBonus() {
  UserData* user = profile();
  if (!user) return;
  user->bonusGame += 1;
  if (user->bonusGame > kRotationLength) user->bonusGame = 1;
}

Task RidodEzora::Wheel() {
  static const ExternalGame kWheel{"demo", &WheelScore::coins, &UserData::isWheelScene, false};
  return LaunchExternalGame(kWheel);
}

Task RidodEzora::Memory() {
  static const ExternalGame kMemory{"memorygame_c#", &MemoryScore::coins, &UserData::isMemoryScene, false};
  return LaunchExternalGame(kMemory);
}

Task RidodEzora::Dice() {
  static const ExternalGame kDice{"demoDice", &MemoryScore::coins, &UserData::isMemoryScene, false};
  return LaunchExternalGame(kDice);
}

Task RidodEzora::HorceRace() {
  static const ExternalGame kHorseRace{"HorseRaceGame", &BetScore::coins, &UserData::isHorceRace, true};
  return LaunchExternalGame(kHorseRace);
}

Task RidodEzora::LaunchExternalGame(const ExternalGame& game) {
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
void RidodEzora::LoadBonusScene(const ExternalGame& game) {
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
