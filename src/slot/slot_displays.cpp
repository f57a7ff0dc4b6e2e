// The four numeric displays, each refreshed by the operation named after its function type.
// Numbers are written in their shortest plain decimal form (1, 2.5, 3000).
#include <algorithm>
#include <string>

#include "slot/ridod_ezora.h"
#include "platform/field_text.h"

namespace sv {

int32_t RidodEzora::activeLines() const { return std::clamp(lineCount, 0, lineTotal()); }

void RidodEzora::UpdateText() {
  using Type = DisplayInfo::FunctionType;
  for (DisplayInfo& display : displayInfo) {
    if (!display.textObject) continue;
    TextMesh& text = *display.textObject;
    switch (display.functionType) {
      case Type::LineCount: UpdateLineCount(text); break;
      case Type::BetAmount: UpdateBetAmount(text); break;
      case Type::TotalBet: UpdateTotalBet(text); break;
      case Type::TotalWin: UpdateTotalWin(text); break;
    }
  }
}

void RidodEzora::UpdateLineCount(TextMesh& text) { text.text = std::to_string(lineCount); }

void RidodEzora::UpdateBetAmount(TextMesh& text) { text.text = FormatNumber(betPerLine()); }

void RidodEzora::UpdateTotalBet(TextMesh& text) {
  text.text = FormatNumber(static_cast<float>(lineCount) * betPerLine());
}

// Empty until something is won.
void RidodEzora::UpdateTotalWin(TextMesh& text) { text.text = totalPayout == 0 ? "" : FormatNumber(totalPayout); }

}  // namespace sv
