#pragma once
// Bonus result holders: the coins a bonus game hands back to the slot machine. `coins` is
// process-wide (it survives scene loads); each instance also keeps its own `tempCoins`.
#include "platform/engine.h"

namespace sv {

// The process-wide part of the holders, kept in the engine's process state.
struct BonusHolderCoins {
  float wheelCoins = 0;   // WheelScore.coins
  float memoryCoins = 0;  // MemoryScore.coins
  float betCoins = 0;     // BetScore.coins
  bool isBetGame = false; // BetScore.isBetGame
  float scoreCoins = 0;   // Score.coins
};

inline BonusHolderCoins& HolderCoins(Engine& engine) { return engine.process().Get<BonusHolderCoins>(); }

// The fortune wheel's winnings.
struct WheelScore {
  float tempCoins = 0;
  static float& coins(Engine& e) { return HolderCoins(e).wheelCoins; }
  // Replaces the winnings (never adds to them).
  void setCoins(Engine& e, float value) { coins(e) = value; }
};
// The memory cards' and the dice's winnings.
struct MemoryScore {
  float tempCoins = 0;
  static float& coins(Engine& e) { return HolderCoins(e).memoryCoins; }
};
// The horse race's and the card gamble's result.
struct BetScore {
  float tempCoins = 0;
  static float& coins(Engine& e) { return HolderCoins(e).betCoins; }
  static bool& isBetGame(Engine& e) { return HolderCoins(e).isBetGame; }
};
// The balance handed to the leaderboard screen.
struct Score {
  float tempCoins = 0;
  static float& coins(Engine& e) { return HolderCoins(e).scoreCoins; }
};

}  // namespace sv
