// Pointer input and the buttons the spin cycle needs: a press casts a ray from the slot camera
// through the pointer; a hit button shows its pressed picture and runs its operation. Buttons
// are dimmed while the reels run, and the win button blinks after a win.
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr float kButtonRayLength = 100;
constexpr float kWinBlinkSeconds = 0.3f;
const Color kDimmed{0.5f, 0.5f, 0.5f, 1};
const Color kLit{1, 1, 1, 1};

void SetMaterialColor(GameObject& object, Color color) {
  if (auto* renderer = object.GetComponent<SpriteRenderer>())
    if (renderer->material->color != color) renderer->material->color = color;
}
}  // namespace

void RidodEzora::PointerInput() {
  Input& input = engine().input();
  if (input.PointerPressedThisFrame()) {
    mouseButtonDown = true;
    PressAt(input.PointerPosition());
  }
  if (input.PointerReleasedThisFrame()) {
    mouseButtonDown = false;
    ButtonsUp();
  }
  const auto& touches = input.touches();
  if (!touches.empty() && !touching && !mouseButtonDown && touches[0].phase == TouchPhase::Began) {
    touching = true;
    PressAt(touches[0].position);
  }
  if ((touches.size() == 3 || touches.size() == 4) && touching) {
    touching = false;
    ButtonsUp();
  }
}

void RidodEzora::PressAt(Vec2 position) {
  UserData* user = profile();
  const bool inBonusGame = user && user->inBonusGame;
  const bool offerShowing = BonusSpinPanel && BonusSpinPanel->activeSelf();
  const Vec3 point{position.x, position.y, 0};
  if (!inBonusGame && !offerShowing) Click(point);
  if (inBonusGame && picks > 0 && !user->inExternalBonusGame) ClickBonus(point);
}

void RidodEzora::Click(Vec3 position) {
  auto* camera = gameObject().GetComponent<Camera>();
  if (!camera) return;
  const auto hit = engine().Raycast(camera->ScreenPointToRay({position.x, position.y}), kButtonRayLength);
  if (!hit) return;
  for (size_t i = 0; i < buttonInfo.size(); ++i) {
    if (!buttonInfo[i].sprite || buttonInfo[i].sprite.get() != hit->object) continue;
    ShowSprite(hit->object, buttonInfo[i].buttonDown);
    DispatchButton(buttonInfo[i].functionType);
  }
}

void RidodEzora::DispatchButton(ButtonInfo::FunctionType type) {
  using Type = ButtonInfo::FunctionType;
  UserData* user = profile();
  switch (type) {
    case Type::Spin:
      if (!user || user->scattersLeft == 0) StartSequence(Spin(static_cast<float>(lineCount) * betPerLine()));
      break;
    case Type::MaxBet:
      MaxBet();
      break;
    case Type::Boost:
      Boost();
      break;
    case Type::CollectBonus:
      CollectBonus();
      break;
    default:
      // Lines, bets and paytable operations belong to the features that own them; Settings and
      // Lobby have no slot operation.
      break;
  }
}

void RidodEzora::MaxBet() {
  UserData* user = profile();
  if (spinning || (user && user->inBonusGame)) return;
  lineCount = lineTotal();
  if (user) user->currentBet = static_cast<float>(maxBet - 1);
  SetPaytableScore();
  StartSequence(Spin(static_cast<float>(lineCount) * betPerLine()));
}

void RidodEzora::ButtonsUp() {
  for (ButtonInfo& button : buttonInfo)
    if (button.sprite) ShowSprite(button.sprite.get(), button.buttonUp);
}

void RidodEzora::DarkenButtons() {
  using Type = ButtonInfo::FunctionType;
  for (ButtonInfo& button : buttonInfo) {
    if (!button.sprite) continue;
    if (button.functionType == Type::PayTable || button.functionType == Type::Settings ||
        button.functionType == Type::Lobby)
      continue;
    SetMaterialColor(*button.sprite, kDimmed);
  }
}

void RidodEzora::LightenButtons() {
  for (ButtonInfo& button : buttonInfo)
    if (button.sprite) SetMaterialColor(*button.sprite, kLit);
}

Task RidodEzora::BlinkWinBet() {
  while (profile() && profile()->winDoubleBet) {
    if (buttonInfo.size() > 5) {
      ButtonInfo& win = buttonInfo[5];
      win.buttonUp = winBetButtonLight ? winBetButtonUpLight : winBetButtonUp;
      if (win.sprite) ShowSprite(win.sprite.get(), win.buttonUp);
    }
    winBetButtonLight = !winBetButtonLight;
    co_await Seconds(kWinBlinkSeconds);
  }
}

void RidodEzora::setDefaultButtonLeaderBoard() {
  if (buttonInfo.size() > 5 && tempButtonUp.valid()) {
    ButtonInfo& win = buttonInfo[5];
    win.buttonUp = tempButtonUp;
    win.buttonDown = tempButtonDown;
    if (win.sprite) ShowSprite(win.sprite.get(), win.buttonUp);
  }
  if (UserData* user = profile()) user->winDoubleBet = false;
}

}  // namespace sv
