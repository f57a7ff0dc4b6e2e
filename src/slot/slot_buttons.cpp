// Pointer input and the buttons: a press casts a ray from the slot camera through the pointer;
// every button whose object was hit shows its pressed picture and runs the operation named after
// its function type. Buttons stay pressed until the pointer goes up, and are dimmed while the
// reels run.
#include "platform/ray_buttons.h"
#include "slot/ridod_ezora.h"

namespace sv {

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
  // A touch not delivered as the primary pointer: the first finger presses once.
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
  const Vec2 screen{position.x, position.y};
  PressButtonsAt(engine(), *camera, screen, kButtonRayLength, buttonInfo, [this](ButtonInfo& button) {
    ShowSprite(button.sprite.get(), button.buttonDown);
    RunButtonOperation(*this, button.functionType);
  });
}

void RidodEzora::SpinPressed() {
  UserData* user = profile();
  if (!user || user->scattersLeft == 0) StartSequence(Spin(static_cast<float>(lineCount) * betPerLine()));
}

void RidodEzora::ButtonsUp() {
  for (ButtonInfo& button : buttonInfo)
    if (button.sprite) ShowSprite(button.sprite.get(), button.buttonUp);
}

void RidodEzora::DarkenButtons() { DimButtons(buttonInfo); }

void RidodEzora::LightenButtons() { LightButtons(buttonInfo); }

}  // namespace sv
