#pragma once
// The rules a cascading machine's outcome depends on: its symbols (types, frequencies, pays), its
// paylines, its bet table and reading direction, read from the machine file
// data/machines/<name>.json. The machine and the math tools read them with the same functions.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cascade/grid_payout.h"
#include "platform/data_reader.h"

namespace sv {

// The bet table a machine file without "betAmounts" gets: coins per line by bet index.
const std::vector<float>& DefaultBetAmounts();

struct CascadeRules {
  GridSymbols symbols;
  std::vector<GridLineRows> lines;
  std::vector<float> betAmounts = DefaultBetAmounts();
  int maxBet = 17;         // highest bet index
  bool fromRight = false;  // PayoutOrder.fromRight
};

// One iconInfo entry's type, frequency and pays, appended to `symbols`.
void ReadGridSymbol(const DataReader& icon, GridSymbols& symbols);
// One lineInfo entry's rows ("LineNumbers", five columns).
GridLineRows ReadGridLineRows(const DataReader& line);
// The machine file's "betAmounts", "maxBet" and "payoutOrder".
void ReadGridBets(const DataReader& machine, CascadeRules& rules);

// Everything above from a whole machine file (other keys are left to the game).
CascadeRules ReadCascadeRules(const DataReader& machine);

// Reports, on `machine`, what makes the rules unplayable: fewer than two symbols, no paylines or
// more than the grid holds, negative pays, bets that are not positive, a bet table shorter than
// maxBet + 1. Returns true when the rules can be played.
bool CheckCascadeRules(const CascadeRules& rules, const DataReader& machine);

// Reads and checks the rules of a machine file; every problem goes to `errors` (naming the file
// by `shownName`), and nothing is returned when there was one.
std::optional<CascadeRules> LoadCascadeRules(const std::filesystem::path& file, const std::string& shownName,
                                             DataErrors& errors);

}  // namespace sv
