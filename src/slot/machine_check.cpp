/*
 * Checks a machine as a whole once its fields are read. The three checks are independent, so one
 * load can report several shortfalls.
 */
#include "slot/machine_check.h"

namespace sv {

namespace {

// 1 gives "[1 entry]", 0 gives "[0 entries]".
std::string Entries(size_t count) { return "[" + std::to_string(count) + (count == 1 ? " entry]" : " entries]"); }

}  // namespace

void CheckMachine(const RidodEzora& slot, const std::string& file, DataErrors& errors) {
  const size_t symbols = slot.iconInfo.size();
  // Both bounds are inclusive: 11 and 16 symbols pass, 10 and 17 are reported.
  if (symbols < kMinMachineSymbols || symbols > kMaxMachineSymbols) {
    errors.Add({file, "iconInfo", Entries(symbols),
                "needs " + std::to_string(kMinMachineSymbols) + " to " + std::to_string(kMaxMachineSymbols) +
                    " symbols (IDs 0 to 10 each have a role in the paytable)"});
  }
  if (slot.linesInfo.lineInfo.empty())
    errors.Add({file, "linesInfo.lineInfo", Entries(0), "needs at least one payline"});
  if (slot.bonusInfo.winningAmounts.empty())
    errors.Add({file, "bonus.winningAmounts", Entries(0), "needs at least one prize factor"});
}

}  // namespace sv
