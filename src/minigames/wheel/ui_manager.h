#pragma once
// The wheel's turn and coin manager: decides on creation which turns the visit offers (free,
// paid or both) and shows their buttons, the countdown and the cost label; keeps the wheel's own
// coin counter (stored under "COINS_COUNT" at every change, 3000 on a first run); loads
// the skin sets before the wheel first shows; and writes each prize into the wheel's result
// holder, which the slot machine pays when the player collects.
#include <cstdint>
#include <vector>

#include "minigames/wheel/reward_item.h"
#include "minigames/wheel/wheel_enums.h"
#include "platform/assets.h"
#include "platform/component.h"
#include "platform/rendering.h"
#include "platform/ui_button.h"
#include "profile/bonus_holders.h"

namespace sv {

class SpinTurnTimer;

class UIManager final : public Component {
  SV_COMPONENT(UIManager)
 public:
  static constexpr const char* COINS_COUNT = "COINS_COUNT";
  static constexpr int32_t kFirstRunCoins = 3000;

  // The first manager of the scene (searched on first use, then kept while it lives).
  static UIManager* Instance(Engine& engine);

  Ref<SpinTurnTimer> spinTimer;      // the countdown
  Ref<TextMesh> collectText;         // the coins to collect, " 500 COINS"
  WheelScore wheelScore;             // every write to the wheel's holder goes through it
  TurnType spinTurnType = TurnType::PaidOnly;
  Ref<TextMesh> coinsText;           // shows Coins
  Ref<TextMesh> paidTurnCostText;    // the cost of a paid turn, negated
  Ref<TextMesh> animTextCost;        // the last coin change with its sign
  Ref<GameObject> _animCost;         // shown on every coin change
  std::vector<Sprite> chunkSp, dotSp, circleBorderSp, arrowSp;  // skin sets, by theme
  Ref<UiButton> spinBtnFree, spinBtnPaid;

  int32_t Coins() const { return _coins; }
  // Sets the counter and shows it.
  void SetCoins(int32_t coins);

  void OnCreate() override;
  void OnPause(bool paused) override;
  void Inspect(FieldVisitor& v) override;

  void SetTurnType();
  void ActivateFreeSpin();
  void OnClickFreeSpin();
  void OnClickPaidSpin();
  bool IsPaidTurnPossible() const;
  void SpinCompleted();
  void ManipulateCoins(int32_t val);
  // Names a non-coin prize in the collect text; a coin prize is shown by ManipulateCoins.
  void ShowPrize(const RewardItem& prize);

 private:
  void StoreCoins();
  void LoadSkins();
  void ApplyTurnLayout();
  void ShowCountdown(bool shown);
  int32_t spinTurnCost() const;
  bool WheelSpinning() const;

  int32_t _coins = 0;
};

}  // namespace sv
