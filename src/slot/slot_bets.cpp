// The bet: the profile's bet index into the bet table gives the coins per line, and a spin costs
// that times the active lines. The bet buttons cycle the index at both ends (an index outside the
// range, as from an old save, wraps like the end it passed), and the paytable follows every change.
#include <algorithm>
#include <string>

#include "slot/paytable.h"
#include "slot/ridod_ezora.h"

namespace sv {

int32_t RidodEzora::betIndex() const {
  const UserData* user = profile();
  if (!user || betAmounts.empty()) return 0;
  // Clamped while still a float: a huge or NaN index never reaches the integer conversion.
  const float last = static_cast<float>(betAmounts.size() - 1);
  const float index = user->currentBet >= 0 ? std::min(user->currentBet, last) : 0.0f;
  return static_cast<int32_t>(index);
}

// A stored bet index past this machine's table (a save from other data, a damaged store) starts
// at the lowest bet rather than at an end the buttons would wrap from.
void RidodEzora::CheckStoredBet() {
  UserData* user = profile();
  if (!user) return;
  const int32_t count = std::min(maxBet, static_cast<int32_t>(betAmounts.size()));
  const float index = user->currentBet;
  if (index >= 0 && index < static_cast<float>(count)) return;
  engine().log().Warn("Stored bet index " + FormatPrefFloat(index) + " is outside the bet table of " +
                      std::to_string(count) + "; using 0");
  user->currentBet = 0;
}

float RidodEzora::betPerLine() const { return betAmounts.empty() ? 0 : betAmounts[betIndex()]; }

float RidodEzora::GetTotalBet() { return betPerLine(); }

void RidodEzora::IncreaseBet() {
  UserData* user = profile();
  if (spinning || !user || user->inBonusGame) return;
  user->currentBet = user->currentBet >= static_cast<float>(maxBet - 1) ? 0 : user->currentBet + 1;
  UpdateText();
  SetPaytableScore();
}

void RidodEzora::DecreaseBet() {
  UserData* user = profile();
  if (spinning || !user || user->inBonusGame) return;
  user->currentBet = user->currentBet <= 0 ? static_cast<float>(maxBet - 1) : user->currentBet - 1;
  UpdateText();
  SetPaytableScore();
}

// Every line at the highest bet, and a spin at once. The displays follow the new bet here, since a
// spin the balance cannot pay is refused before it refreshes them.
void RidodEzora::MaxBet() {
  UserData* user = profile();
  if (spinning || (user && user->inBonusGame)) return;
  lineCount = lineTotal();
  if (user) user->currentBet = static_cast<float>(maxBet - 1);
  UpdateText();
  SetPaytableScore();
  StartSequence(Spin(static_cast<float>(lineCount) * betPerLine()));
}

void RidodEzora::FindPaytable() {
  paytable = nullptr;
  if (GameObject* camera = engine().Find("SlotCamera")) paytable = camera->GetRef<Paytable>();
}

void RidodEzora::SetPaytableScore() {
  if (paytable) paytable->SetScore();
}

}  // namespace sv
