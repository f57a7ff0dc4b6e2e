#include "minigames/wheel/ui_manager.h"

#include <algorithm>
#include <limits>

#include "minigames/wheel/coin_change_texts.h"
#include "minigames/wheel/scene_instance.h"
#include "minigames/wheel/spin_turn_timer.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/spin_wheel_setup.h"
#include "minigames/wheel/turn_rules.h"
#include "minigames/wheel/wheel_skins.h"
#include "platform/engine.h"
#include "platform/scene_builder.h"

namespace sv {

namespace {

constexpr const char* kCostFloatClip = "CostFloat";
constexpr Color kGainColour{0.49f, 1.0f, 0.42f, 1};   // lime
constexpr Color kLossColour{0.88f, 0.26f, 0.31f, 1};  // danger red

void Show(const Ref<UiButton>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

bool Shown(const Ref<UiButton>& button) { return button && button->gameObject().activeSelf(); }

void SetInteractable(const Ref<UiButton>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

}  // namespace

UIManager* UIManager::Instance(Engine& engine) { return SceneInstance<UIManager>(engine); }

void UIManager::SetCoins(int32_t coins) {
  _coins = coins;
  if (coinsText) coinsText->text = std::to_string(coins);
}

// SetTurnType must run before ApplyTurnLayout, which reads the type it stores.
void UIManager::OnCreate() {
  SetCoins(engine().prefs().GetInt(COINS_COUNT, kFirstRunCoins));
  LoadSkins();
  SetTurnType();
  ApplyTurnLayout();
  UIManager* self = this;
  // The buttons keep these listeners, so each one checks the Ref before using the raw pointer; a
  // click after the manager is gone does nothing.
  const Ref<UIManager> alive = RefTo(this);
  if (spinBtnFree) spinBtnFree->AddClickListener([self, alive] { if (alive) self->OnClickFreeSpin(); });
  if (spinBtnPaid) spinBtnPaid->AddClickListener([self, alive] { if (alive) self->OnClickPaidSpin(); });
}

void UIManager::LoadSkins() {
  SkinSets sets = LoadSkinSets(engine().sprites(), &EngineDataErrors(engine()));
  chunkSp = std::move(sets.chunkSp);
  dotSp = std::move(sets.dotSp);
  circleBorderSp = std::move(sets.circleBorderSp);
  arrowSp = std::move(sets.arrowSp);
}

void UIManager::SetTurnType() {
  const SpinWheelSetup& setup = SpinWheelSetup::Instance(engine());
  spinTurnType = DecideTurnType(setup.freeTurn, setup.paidTurn);
}

void UIManager::ApplyTurnLayout() {
  const TurnLayout layout = LayoutFor(spinTurnType);
  Show(spinBtnPaid, layout.paidButton);
  Show(spinBtnFree, layout.freeButton);
  ShowCountdown(layout.countdown);
  // A FreeOnly layout leaves the label's text as the scene has it.
  if (layout.costText && paidTurnCostText) paidTurnCostText->text = CostText(spinTurnCost());
}

void UIManager::ShowCountdown(bool shown) {
  if (spinTimer) spinTimer->gameObject().SetActive(shown);
}

// Looked up on each call rather than stored, so a setup installed later through Use takes effect.
int32_t UIManager::spinTurnCost() const { return SpinWheelSetup::Instance(engine()).spinTurnCost; }

// Without a wheel in the scene this is false, and the click handlers make the same check again
// before starting a turn.
bool UIManager::WheelSpinning() const {
  const SpinWheel* wheel = SpinWheel::Instance(engine());
  return wheel && wheel->spinning;
}

// Swaps the buttons: the free one takes the place of the paid one.
void UIManager::ActivateFreeSpin() {
  SetInteractable(spinBtnFree, true);
  Show(spinBtnFree, true);
  Show(spinBtnPaid, false);
}

// A click during a turn would hide the free button (or take the price) for a turn that the
// wheel then refuses to start: it is ignored instead.
void UIManager::OnClickFreeSpin() {
  if (WheelSpinning()) return;
  SetInteractable(spinBtnFree, false);
  Show(spinBtnFree, false);
  if (spinTimer) spinTimer->FreeTurnTaken();
  if (SpinWheel* wheel = SpinWheel::Instance(engine())) wheel->StartSpin();
}

void UIManager::OnClickPaidSpin() {
  if (WheelSpinning() || !IsPaidTurnPossible()) return;
  // The price is taken before the wheel starts: a counter of 3000 and a cost of 300 leave 2700.
  // The button then stays disabled until SpinCompleted compares the reduced counter with the cost
  // again.
  ManipulateCoins(-spinTurnCost());
  SetInteractable(spinBtnPaid, false);
  if (SpinWheel* wheel = SpinWheel::Instance(engine())) wheel->StartSpin();
}

bool UIManager::IsPaidTurnPossible() const { return CanPayTurn(_coins, spinTurnCost()); }

// RewardPlayer calls this before it adds the prize, so the paid button is judged here on the
// counter without it.
void UIManager::SpinCompleted() {
  switch (spinTurnType) {
    case TurnType::PaidOnly:
      SetInteractable(spinBtnPaid, IsPaidTurnPossible());
      break;
    case TurnType::FreeOnly:
      SetInteractable(spinBtnFree, true);
      break;
    case TurnType::Both:
      // A free turn may have been started with the paid button hidden by ActivateFreeSpin, so it
      // is shown again here.
      Show(spinBtnPaid, true);
      SetInteractable(spinBtnPaid, IsPaidTurnPossible());
      ShowCountdown(true);
      break;
  }
}

// A prize (val >= 0) replaces the coins to collect; the price of a paid turn (val < 0) is taken
// from the wheel's counter alone, so the player's balance never pays for a turn twice.
void UIManager::ManipulateCoins(int32_t val) {
  if (animTextCost) {
    animTextCost->text = AnimatedCostText(val);
    animTextCost->color = val > 0 ? kGainColour : kLossColour;
  }
  if (val >= 0) {
    if (collectText) collectText->text = CollectText(val);
    wheelScore.setCoins(engine(), static_cast<float>(val));
  }
  if (_animCost) {
    _animCost->SetActive(true);
    if (auto* animation = _animCost->GetComponent<Animation>()) animation->Play(kCostFloatClip);
  }
  const int64_t sum = static_cast<int64_t>(_coins) + val;
  SetCoins(static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max())));
  StoreCoins();
  // The turn's end checked the counter before the prize came in.
  if (val > 0 && Shown(spinBtnPaid)) SetInteractable(spinBtnPaid, IsPaidTurnPossible());
}

// A non-coin slice pays nothing; the panel names what it gives instead of "0 COINS".
void UIManager::ShowPrize(const RewardItem& prize) {
  if (prize.rewardType == RewardType::Coin) return;
  if (collectText) collectText->text = PrizeText(prize.rewardType, prize.rewardQuantity);
}

// Every change is stored at once, so the next visit starts from it whether or not the app was
// paused in between.
void UIManager::StoreCoins() { engine().prefs().SetInt(COINS_COUNT, _coins); }

void UIManager::OnPause(bool paused) {
  if (!paused) return;
  StoreCoins();
  engine().prefs().Flush();
}

void UIManager::Inspect(FieldVisitor& v) {
  v.Field("spinTimer", spinTimer);
  v.Field("collectText", collectText);
  v.Field("spinTurnType", spinTurnType, kState);
  v.Field("coinsText", coinsText);
  v.Field("paidTurnCostText", paidTurnCostText);
  v.Field("animTextCost", animTextCost);
  v.Field("_animCost", _animCost);
  v.Field("chunkSp", chunkSp, kReadOnly);
  v.Field("dotSp", dotSp, kReadOnly);
  v.Field("circleBorderSp", circleBorderSp, kReadOnly);
  v.Field("arrowSp", arrowSp, kReadOnly);
  const int32_t before = _coins;
  v.Field("Coins", _coins, kState);
  if (_coins != before) {  // a counter set from outside shows at once and is kept
    SetCoins(_coins);
    StoreCoins();
  }
  v.Field("spinBtnFree", spinBtnFree);
  v.Field("spinBtnPaid", spinBtnPaid);
}

}  // namespace sv
