// The four numeric displays and the bet they show: the bet per line is the profile's bet index
// into the bet table; the total bet is that times the active lines.
#include <algorithm>
#include <string>

#include "slot/ridod_ezora.h"

namespace sv {

int32_t RidodEzora::betIndex() const {
  const UserData* user = profile();
  if (!user || betAmounts.empty()) return 0;
  const int32_t index = static_cast<int32_t>(user->currentBet);
  return std::clamp(index, 0, static_cast<int32_t>(betAmounts.size()) - 1);
}

float RidodEzora::betPerLine() const { return betAmounts.empty() ? 0 : betAmounts[betIndex()]; }

int32_t RidodEzora::activeLines() const { return std::clamp(lineCount, 0, lineTotal()); }

float RidodEzora::GetTotalBet() { return betPerLine(); }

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

void RidodEzora::UpdateTotalWin(TextMesh& text) { text.text = totalPayout == 0 ? "" : FormatNumber(totalPayout); }

}  // namespace sv
