// The four numeric displays, each refreshed by the operation named after its function type.
// Coin figures are whole decimal numbers (1, 3000, 100000).
#include <algorithm>
#include <string>

#include "slot/ridod_ezora.h"
#include "profile/coin_format.h"
#include "slot/win_presenter.h"

namespace sv {

int32_t RidodEzora::activeLines() const { return std::clamp(lineCount, 0, lineTotal()); }

void RidodEzora::UpdateText() { RefreshDisplays(*this, displayInfo); }

void RidodEzora::UpdateLineCount(TextMesh& text) { text.text = std::to_string(lineCount); }

void RidodEzora::UpdateBetAmount(TextMesh& text) { text.text = FormatWhole(betPerLine()); }

void RidodEzora::UpdateTotalBet(TextMesh& text) {
  text.text = FormatWhole(static_cast<float>(lineCount) * betPerLine());
}

// Empty until something is won; while the big-win banner counts, the banner's figure.
void RidodEzora::UpdateTotalWin(TextMesh& text) {
  const float shown = winPresenter ? winPresenter->CountedWin(totalPayout) : totalPayout;
  text.text = totalPayout == 0 ? "" : FormatWhole(shown);
}

}  // namespace sv
