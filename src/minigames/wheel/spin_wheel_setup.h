#pragma once
// The wheel's shared setup: one entry per slice, the skin shown first, the turn's speed, the price
// of a paid turn and which kinds of turn are offered. It is read once per process from
// data/wheel/FortuneWheelSetup.json:
//   {"rewarItem": [{"rewardSprite": SPRITE, "rewardQuantity": 500, "rewardType": "Coin"} x16],
//    "theme": "Theme1", "speed": 2, "spinDurationMin": 5, "spinDurationMax": 10,
//    "spinTurnCost": 300, "freeTurn": true, "paidTurn": true}
// A missing file, or one with any problem (not sixteen entries, a negative quantity or cost, an
// unknown reward type, theme or sprite), is reported and the blank setup is used instead.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/wheel/reward_item.h"
#include "minigames/wheel/wheel_enums.h"
#include "platform/data_reader.h"

namespace sv {

class Engine;

struct SpinWheelSetup {
  static constexpr const char* assetDataPath = "wheel/";
  static constexpr const char* assetName = "FortuneWheelSetup";
  static constexpr const char* assetExt = ".json";

  std::vector<RewardItem> rewarItem = std::vector<RewardItem>(16);  // one per slice, in slice order
  WheelTheme theme = WheelTheme::Theme1;  // the skin applied when the wheel is first shown
  int32_t speed = 0;                      // full turns per unit of a turn's randomTime
  int32_t spinDurationMin = 0;            // kept with the setup; nothing reads them
  int32_t spinDurationMax = 0;
  int32_t spinTurnCost = 300;             // coins a paid turn costs
  bool freeTurn = false;
  bool paidTurn = false;

  void Inspect(FieldVisitor& v);

  // The shared setup of this process, read on first use.
  static const SpinWheelSetup& Instance(Engine& engine);
  // Makes `setup` the shared setup of this process from now on (tests and tools).
  static void Use(Engine& engine, SpinWheelSetup setup);
};

// Reads a setup from its data; problems go to the reader's errors. `ok` tells whether the data
// was free of problems (the caller uses the blank setup otherwise).
SpinWheelSetup ReadSpinWheelSetup(const DataReader& data, Engine& engine, bool& ok);

}  // namespace sv
