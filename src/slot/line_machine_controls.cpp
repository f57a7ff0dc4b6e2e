/*
 * Turns the function types held in button and display records into virtual calls on the machine,
 * so the same switches serve different line machines. The line count helpers are plain arithmetic
 * without state. Dimming only recolours sprites; it does not stop a dimmed button's operation from
 * running.
 */
#include "slot/line_machine_controls.h"

#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

namespace {
const Color kDimmed{0.5f, 0.5f, 0.5f, 1};
const Color kLit{1, 1, 1, 1};

// Sets a fixed colour rather than scaling the current one, so dimming twice does not darken
// further.
void Tint(const Ref<GameObject>& object, Color color) {
  if (!object) return;
  if (auto* renderer = object->GetComponent<SpriteRenderer>()) renderer->material->color = color;
}

bool StaysLit(ButtonInfo::FunctionType type) {
  using Type = ButtonInfo::FunctionType;
  return type == Type::PayTable || type == Type::Settings || type == Type::Lobby;
}
}  // namespace

void RunButtonOperation(LineMachineControls& machine, ButtonInfo::FunctionType type) {
  using Type = ButtonInfo::FunctionType;
  switch (type) {
    case Type::Spin: machine.SpinPressed(); break;
    case Type::DecreaseLines: machine.DecreaseLines(); break;
    case Type::IncreaseLines: machine.IncreaseLines(); break;
    case Type::DecreaseBet: machine.DecreaseBet(); break;
    case Type::IncreaseBet: machine.IncreaseBet(); break;
    case Type::PayTable: machine.PayTable(); break;
    case Type::MaxBet: machine.MaxBet(); break;
    case Type::Lobby: machine.Lobby(); break;
    case Type::Boost: machine.Boost(); break;
    case Type::CollectBonus: machine.CollectBonus(); break;
    case Type::Settings: break;  // its object may carry behaviour of its own
  }
}

void RefreshDisplays(LineMachineControls& machine, const std::vector<DisplayInfo>& displays) {
  using Type = DisplayInfo::FunctionType;
  for (const DisplayInfo& display : displays) {
    TextMesh* text = display.textObject.get();
    if (!text) continue;
    switch (display.functionType) {
      case Type::LineCount: machine.UpdateLineCount(*text); break;
      case Type::BetAmount: machine.UpdateBetAmount(*text); break;
      case Type::TotalBet: machine.UpdateTotalBet(*text); break;
      case Type::TotalWin: machine.UpdateTotalWin(*text); break;
    }
  }
}

// With a total of 20, 19 gives 20 and 20 gives 1; a count above the total also returns to 1.
int32_t NextLineCount(int32_t count, int32_t total) { return count >= total ? 1 : count + 1; }

// With a total of 20, 2 gives 1 and 1 gives 20; zero or less also goes to the total.
int32_t PreviousLineCount(int32_t count, int32_t total) { return count < 2 ? total : count - 1; }

void DimButtons(const std::vector<ButtonInfo>& buttons) {
  for (const ButtonInfo& button : buttons)
    if (!StaysLit(button.functionType)) Tint(button.sprite, kDimmed);
}

void LightButtons(const std::vector<ButtonInfo>& buttons) {
  // No StaysLit test here: every button ends at the same full colour, dimmed before or not.
  for (const ButtonInfo& button : buttons) Tint(button.sprite, kLit);
}

}  // namespace sv
