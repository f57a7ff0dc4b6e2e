/*
 * Declares the fields of a three-reel machine file, reads the file into a record and checks that
 * the result can be played. LoadMachineFile parses the JSON and hands it to ReadMachineFile, which
 * fills the record through Inspect and then passes its symbols, lines, prizes and picks to
 * CheckMachineShape. A step that fails ends the reading, and the problems found are left in the
 * caller's DataErrors.
 */
#include "slot/machine_file.h"

namespace sv {

namespace {

std::string Entries(size_t count) { return "[" + std::to_string(count) + (count == 1 ? " entry]" : " entries]"); }

}  // namespace

void MachineBonusFields::Inspect(FieldVisitor& v) {
  DeclareWinningAmounts(v, winningAmounts);
  v.Field("picks", picks, Range(1, 64));
}

void ThreeReelMachineFile::Inspect(FieldVisitor& v) {
  InspectMachineFields(v, *this, true);
  // The temporary holds references, so reading "bonus" writes straight into this record's
  // winningAmounts and picks.
  MachineBonusFields bonus{winningAmounts, picks};
  v.Field("bonus", bonus, kRequired);
}

std::filesystem::path MachineFilePath(const std::filesystem::path& dataDir, const std::string& machine) {
  return dataDir / "machines" / (machine + ".json");
}

std::string MachineFileLabel(const std::string& machine) { return "data/machines/" + machine + ".json"; }

bool CheckMachineShape(const std::vector<IconInfo>& icons, const LinesInfo& lines,
                       const std::vector<float>& prizes, int32_t picks, const std::string& file,
                       DataErrors& errors) {
  // The list may already hold errors from elsewhere; comparing its size at the end makes the
  // result depend on this check alone.
  const size_t before = errors.all().size();
  if (icons.size() < kMinMachineSymbols || icons.size() > kMaxMachineSymbols) {
    errors.Add({file, "iconInfo", Entries(icons.size()),
                "needs " + std::to_string(kMinMachineSymbols) + " to " + std::to_string(kMaxMachineSymbols) +
                    " symbols (IDs 0 to 10 each have a role in the paytable)"});
  }
  const size_t lineCount = lines.lineInfo.size();
  if (lineCount < 1 || lineCount > static_cast<size_t>(kMaxPaylines))
    errors.Add({file, "linesInfo.lineInfo", Entries(lineCount),
                "needs 1 to " + std::to_string(kMaxPaylines) + " paylines"});
  // An empty list is reported once, without a second error about picks. Otherwise 3 picks from 3
  // prizes pass and 3 picks from 2 do not.
  if (prizes.empty())
    errors.Add({file, "bonus.winningAmounts", Entries(0), "needs at least one prize factor"});
  else if (static_cast<size_t>(picks) > prizes.size())
    errors.Add({file, "bonus.picks", std::to_string(picks),
                "more picks than the " + std::to_string(prizes.size()) + " prizes of bonus.winningAmounts"});
  return errors.all().size() == before;
}

bool LoadMachineFile(ThreeReelMachineFile& machine, const std::filesystem::path& file, const std::string& shownName,
                     DataErrors& errors, const AssetLookup& assets) {
  const size_t before = errors.all().size();
  const nlohmann::json data = ReadJsonFile(file.string(), &errors, shownName);
  // Contents whose reading added an error are not checked further, which would only pile up
  // follow-on errors.
  return errors.all().size() == before && ReadMachineFile(machine, data, shownName, errors, assets);
}

bool ReadMachineFile(ThreeReelMachineFile& machine, const nlohmann::json& data, const std::string& shownName,
                     DataErrors& errors, const AssetLookup& assets) {
  RecordView<ThreeReelMachineFile> fields(machine);
  if (!ReadFieldsJson(fields, data, shownName, errors, nullptr, assets)) return false;
  return CheckMachineShape(machine.iconInfo, machine.linesInfo, machine.winningAmounts, machine.picks, shownName,
                           errors);
}

}  // namespace sv
