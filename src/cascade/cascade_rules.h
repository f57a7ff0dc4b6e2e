#pragma once
// The rules a cascading machine's outcome depends on: its symbols (types, frequencies, pays), its
// paylines, its bet table and reading direction, read from the machine file
// data/machines/<name>.json. The machine and the math tools read them with the same declarations.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cascade/grid_payout.h"
#include "platform/data_reader.h"
#include "platform/field_reader.h"
#include "slot/line_machine_fields.h"
#include "slot/slot_records.h"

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

// The fields of a cascading machine file and their limits, declared for any record that holds
// them under these names (the machine for its scene data and QA, CascadeMachineFile for tools);
// the fields every line machine gives are InspectLineMachineFields, with this machine's bet limit.
template <typename Machine>
void InspectCascadeMachineFields(FieldVisitor& v, Machine& m) {
  const auto scatter = [&m](FieldVisitor& own) { own.Field("scatterSize", m.scatterSize); };
  const auto betTable = [&m](FieldVisitor& own) { own.Field("betAmounts", m.betAmounts, Range(0, 1e6)); };
  InspectLineMachineFields(v, m, Range(0, 1000), scatter, betTable);
}

// A cascading machine file's contents outside a scene (no links resolved).
struct CascadeMachineFile {
  float iconSize = 1;
  int32_t scatterSize = 0;
  int32_t maxBet = 17;
  std::vector<float> betAmounts = DefaultBetAmounts();
  PayoutOrder payoutOrder = PayoutOrder::fromLeft;
  std::vector<IconInfo> iconInfo;
  LinesInfo linesInfo;
  void Inspect(FieldVisitor& v) { InspectCascadeMachineFields(v, *this); }
};

// The rules of a machine's fields.
CascadeRules MakeCascadeRules(const std::vector<IconInfo>& icons, const LinesInfo& lines,
                              const std::vector<float>& betAmounts, int32_t maxBet, PayoutOrder order);
template <typename Machine>
CascadeRules RulesOf(const Machine& m) {
  return MakeCascadeRules(m.iconInfo, m.linesInfo, m.betAmounts, m.maxBet, m.payoutOrder);
}

// The rules of a whole machine file (keys the rules do not need are left to the caller).
// Pictures are taken by name unless `assets` has a catalogue.
CascadeRules ReadCascadeRules(const DataReader& machine, const AssetLookup& assets = {.anyName = true});

// Reports, on `machine`, what makes the rules unplayable: fewer than two symbols, no paylines or
// more than the grid holds, negative pays, bets that are not positive, a bet table shorter than
// maxBet + 1. Returns true when the rules can be played.
bool CheckCascadeRules(const CascadeRules& rules, const DataReader& machine);

// The machine file's fields as `Machine` holds them, for reading.
template <typename Machine>
class CascadeMachineFields final : public RecordField {
 public:
  explicit CascadeMachineFields(Machine& machine) : machine_(machine) {}
  void Visit(FieldVisitor& v) override { InspectCascadeMachineFields(v, machine_); }

 private:
  Machine& machine_;
};

// Reads a cascading machine file into `machine` and checks its rules: a file that is missing or
// not JSON, a value against its declaration, an unknown key and unplayable rules are data errors
// naming `shownName`. Returns true when there was none.
template <typename Machine>
bool LoadCascadeMachine(Machine& machine, const std::filesystem::path& file, const std::string& shownName,
                        DataErrors& errors, SceneLinks* links, const AssetLookup& assets) {
  const size_t before = errors.all().size();
  const nlohmann::json data = ReadJsonFile(file.string(), &errors, shownName);
  if (errors.all().size() != before) return false;
  const DataReader reader(data, shownName, "", &errors);
  CascadeMachineFields<Machine> fields(machine);
  ReadFields(fields, reader, links, assets);
  reader.ReportUnknownKeys();
  return CheckCascadeRules(RulesOf(machine), reader) && errors.all().size() == before;
}

// Reads and checks the rules of a machine file outside a scene; every problem goes to `errors`
// (naming the file by `shownName`), and nothing is returned when there was one. Picture names are
// checked against the sprite registry of the file's data folder when it has one.
std::optional<CascadeRules> LoadCascadeRules(const std::filesystem::path& file, const std::string& shownName,
                                             DataErrors& errors);

}  // namespace sv
