#pragma once
// The games of the bonus rotation, in rotation order: the one place a bonus game is declared.
// Every bonus trigger advances the profile's `bonusGame` (1 to the table's length, then 1 again)
// and starts that game. The slot launches and pays from this table, the profile bounds
// `bonusGame` by its length and the math lists the games' figures in its order.
#include <array>
#include <cstdint>
#include <string_view>

#include "profile/bonus_holders.h"
#include "profile/user_data.h"

namespace sv {

struct BonusGame {
  const char* name;            // as the math sheet lists it
  const char* scene;           // the scene launched; nullptr for the pick bonus, played in the slot scene
  float& (*holder)(Engine&);   // zeroed at launch, paid into the balance on return
  bool UserData::*flag;        // set at launch: tells the slot's start-up which holder to pay
  bool clearsBetGame;          // the launch also clears BetScore.isBetGame
};

inline constexpr std::array kBonusGames{
    BonusGame{"pick bonus", nullptr, nullptr, nullptr, false},
    BonusGame{"wheel", "demo", &WheelScore::coins, &UserData::isWheelScene, false},
    BonusGame{"memory", "memorygame_c#", &MemoryScore::coins, &UserData::isMemoryScene, false},
    BonusGame{"dice", "demoDice", &MemoryScore::coins, &UserData::isMemoryScene, false},
    BonusGame{"horse race", "HorseRaceGame", &BetScore::coins, &UserData::isHorceRace, true},
};
inline constexpr int32_t kBonusGameCount = static_cast<int32_t>(kBonusGames.size());

// The game at rotation position `bonusGame` (1-based), or nullptr outside the rotation.
inline const BonusGame* BonusGameAt(int32_t bonusGame) {
  if (bonusGame < 1 || bonusGame > kBonusGameCount) return nullptr;
  return &kBonusGames[static_cast<size_t>(bonusGame - 1)];
}

// The game called `name` in the table, or nullptr.
inline const BonusGame* BonusGameNamed(std::string_view name) {
  for (const BonusGame& game : kBonusGames)
    if (game.name == name) return &game;
  return nullptr;
}

}  // namespace sv
