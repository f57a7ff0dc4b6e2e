#pragma once
// What the line machines share about their buttons and displays: the operation each button's
// function type runs, the refresh of each numeric display by its function type, the line count's
// wrap at both ends, and the buttons dimmed while a spin runs.
#include <cstdint>
#include <vector>

#include "slot/slot_records.h"

namespace sv {

class TextMesh;

// How far the ray of a button press reaches from the machine's camera.
inline constexpr float kButtonRayLength = 100;

// The operations a line machine's buttons and displays call. A button whose operation the machine
// does not have (Settings on every machine) does nothing.
class LineMachineControls {
 public:
  // The Spin button: a paid spin at the current lines and bet, unless free spins remain.
  virtual void SpinPressed() = 0;
  virtual void DecreaseLines() = 0;
  virtual void IncreaseLines() = 0;
  virtual void DecreaseBet() = 0;
  virtual void IncreaseBet() = 0;
  virtual void PayTable() {}
  virtual void MaxBet() = 0;
  virtual void Lobby() {}
  virtual void Boost() {}
  virtual void CollectBonus() {}

  virtual void UpdateLineCount(TextMesh& text) = 0;
  virtual void UpdateBetAmount(TextMesh& text) = 0;
  virtual void UpdateTotalBet(TextMesh& text) = 0;
  virtual void UpdateTotalWin(TextMesh& text) = 0;

 protected:
  ~LineMachineControls() = default;
};

// Runs the operation named after a pressed button's function type.
void RunButtonOperation(LineMachineControls& machine, ButtonInfo::FunctionType type);

// Refreshes every display that has a text by the operation named after its function type.
void RefreshDisplays(LineMachineControls& machine, const std::vector<DisplayInfo>& displays);

// The line count after one more or one fewer of 1 to `total` lines, wrapping at both ends.
int32_t NextLineCount(int32_t count, int32_t total);
int32_t PreviousLineCount(int32_t count, int32_t total);

// Dims every button's picture while a spin runs but the win (PayTable), Settings and Lobby
// buttons', which stay usable; LightButtons lights them all again.
void DimButtons(const std::vector<ButtonInfo>& buttons);
void LightButtons(const std::vector<ButtonInfo>& buttons);

}  // namespace sv
