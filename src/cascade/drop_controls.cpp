// Pointer input, the buttons and what they call: lines and bets with their wraps and refusals,
// the max bet, the lobby, the profile's coins and experience, the dimmed buttons during a spin,
// and the four numeric displays.
#include <sstream>

#include "cascade/drop_verer.h"
#include "platform/input.h"
#include "platform/ray_buttons.h"

namespace sv {

namespace {
// The platform's default decimal form: 0.25, 1, 2.5.
std::string Decimal(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
}  // namespace

void DropVerer::PointerInput() {
  Input& input = engine().input();
  if (input.PointerPressedThisFrame()) Click(input.PointerPosition());
  const auto& touches = input.touches();
  if (!touches.empty() && !touching && touches[0].phase == TouchPhase::Began) {
    touching = true;
    Click(touches[0].position);
  }
  if ((touches.size() == 3 || touches.size() == 4) && touching) touching = false;
}

void DropVerer::Click(Vec2 position) {
  Camera* camera = gameObject().GetComponent<Camera>();
  if (!camera) camera = engine().MainCamera();
  if (!camera) return;
  PressButtonsAt(engine(), *camera, position, kButtonRayLength, buttonInfo,
                 [this](const ButtonInfo& button) { RunButtonOperation(*this, button.functionType); });
}

void DropVerer::SpinPressed() {
  if (scattersLeft == 0) StartSequence(Spin(static_cast<float>(lineCount) * betPerLine()));
}

void DropVerer::IncreaseLines() {
  if (Busy()) return;
  lineCount = NextLineCount(lineCount, lineTotal());
  UpdateText();
  SetVisuals();
}

void DropVerer::DecreaseLines() {
  if (Busy()) return;
  lineCount = PreviousLineCount(lineCount, lineTotal());
  UpdateText();
  SetVisuals();
}

void DropVerer::IncreaseBet() {
  doubleWin = true;  // the offer opens even when the bet cannot change
  if (Busy()) return;
  currentBet = currentBet >= maxBet ? 0 : currentBet + 1;
  UpdateText();
}

void DropVerer::DecreaseBet() {
  if (Busy()) return;
  currentBet = currentBet <= 0 ? maxBet : currentBet - 1;
  UpdateText();
}

void DropVerer::MaxBet() {
  if (Busy()) return;
  lineCount = lineTotal();
  currentBet = maxBet;
  StartSequence(Spin(static_cast<float>(lineCount) * betPerLine()));
}

// Refused while a spin, its drops or its free spins are under way: their wins are not paid yet.
void DropVerer::Lobby() {
  if (!Busy()) engine().LoadScene("Lobby");
}

void DropVerer::AddCoins(float amount, bool increment) {
  if (UserData* user = profile()) user->AddCoins(amount, increment, currentBet);
  totalPayout += amount;
}

void DropVerer::AddExperience(float amount) {
  if (UserData* user = profile()) user->AddExperience(amount);
}

void DropVerer::DarkenButtons() { DimButtons(buttonInfo); }

void DropVerer::LightenButtons() { LightButtons(buttonInfo); }

void DropVerer::UpdateText() { RefreshDisplays(*this, displayInfo); }

void DropVerer::UpdateLineCount(TextMesh& text) { text.text = std::to_string(lineCount); }
void DropVerer::UpdateBetAmount(TextMesh& text) { text.text = Decimal(betPerLine()); }
void DropVerer::UpdateTotalBet(TextMesh& text) { text.text = Decimal(static_cast<float>(lineCount) * betPerLine()); }
void DropVerer::UpdateTotalWin(TextMesh& text) { text.text = totalPayout == 0 ? "" : Decimal(totalPayout); }

}  // namespace sv
