// Pointer input, the buttons and what they call: lines and bets with their wraps and refusals,
// the max bet, the lobby, the profile's coins and experience, the dimmed buttons during a spin,
// and the four numeric displays.
#include <sstream>

#include "cascade/drop_verer.h"
#include "platform/input.h"
#include "platform/ray_buttons.h"

namespace sv {

namespace {
constexpr float kButtonRayLength = 100;
const Color kDimmed{0.5f, 0.5f, 0.5f, 1};
const Color kLit{1, 1, 1, 1};

void Tint(const Ref<GameObject>& object, Color color) {
  if (!object) return;
  if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->material->color = color;
}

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
                 [this](const ButtonInfo& button) { DispatchButton(button.functionType); });
}

void DropVerer::DispatchButton(ButtonInfo::FunctionType type) {
  using Type = ButtonInfo::FunctionType;
  switch (type) {
    case Type::Spin:
      if (scattersLeft == 0) StartSequence(Spin(static_cast<float>(lineCount) * betPerLine()));
      break;
    case Type::DecreaseLines: DecreaseLines(); break;
    case Type::IncreaseLines: IncreaseLines(); break;
    case Type::DecreaseBet: DecreaseBet(); break;
    case Type::IncreaseBet: IncreaseBet(); break;
    case Type::PayTable: PayTable(); break;
    case Type::MaxBet: MaxBet(); break;
    case Type::Lobby: Lobby(); break;
    case Type::Settings:
    case Type::Boost:
    case Type::CollectBonus:
      break;  // no operation of this machine
  }
}

void DropVerer::IncreaseLines() {
  if (Busy()) return;
  lineCount = lineCount >= lineTotal() ? 1 : lineCount + 1;
  UpdateText();
  SetVisuals();
}

void DropVerer::DecreaseLines() {
  if (Busy()) return;
  lineCount = lineCount < 2 ? lineTotal() : lineCount - 1;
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

void DropVerer::Lobby() { engine().LoadScene("Lobby"); }

void DropVerer::AddCoins(float amount, bool increment) {
  if (UserData* user = profile()) user->AddCoins(amount, increment, currentBet);
  totalPayout += amount;
}

void DropVerer::AddExperience(float amount) {
  if (UserData* user = profile()) user->AddExperience(amount);
}

void DropVerer::DarkenButtons() {
  using Type = ButtonInfo::FunctionType;
  for (const ButtonInfo& button : buttonInfo)
    if (button.functionType != Type::PayTable && button.functionType != Type::Settings &&
        button.functionType != Type::Lobby)
      Tint(button.sprite, kDimmed);
}

void DropVerer::LightenButtons() {
  for (const ButtonInfo& button : buttonInfo) Tint(button.sprite, kLit);
}

void DropVerer::UpdateText() {
  using Type = DisplayInfo::FunctionType;
  for (const DisplayInfo& display : displayInfo) {
    TextMesh* text = display.textObject.get();
    if (!text) continue;
    switch (display.functionType) {
      case Type::LineCount: UpdateLineCount(*text); break;
      case Type::BetAmount: UpdateBetAmount(*text); break;
      case Type::TotalBet: UpdateTotalBet(*text); break;
      case Type::TotalWin: UpdateTotalWin(*text); break;
    }
  }
}

void DropVerer::UpdateLineCount(TextMesh& text) { text.text = std::to_string(lineCount); }
void DropVerer::UpdateBetAmount(TextMesh& text) { text.text = Decimal(betPerLine()); }
void DropVerer::UpdateTotalBet(TextMesh& text) { text.text = Decimal(static_cast<float>(lineCount) * betPerLine()); }
void DropVerer::UpdateTotalWin(TextMesh& text) { text.text = totalPayout == 0 ? "" : Decimal(totalPayout); }

}  // namespace sv
