#pragma once
// One slice's entry of the wheel's setup: its icon, the amount shown (and, for coins, paid) and
// what kind of reward it is.
#include <cstdint>

#include "minigames/wheel/wheel_enums.h"
#include "platform/assets.h"

namespace sv {

struct RewardItem {
  Sprite rewardSprite;             // the slice's icon
  int32_t rewardQuantity = 0;      // shown on the slice; paid when the type is Coin
  RewardType rewardType = RewardType::Coin;

  void Inspect(FieldVisitor& v) {
    v.Field("rewardSprite", rewardSprite);
    v.Field("rewardQuantity", rewardQuantity, AtLeast(0));
    v.Field("rewardType", rewardType, kRequired);
  }
};

}  // namespace sv
