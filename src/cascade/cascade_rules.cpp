/*
 * Turns the fields of a machine file into CascadeRules and checks that they can be played. Reading
 * fills a CascadeMachineFile, MakeCascadeRules flattens its icons, lines and bets into plain
 * lists, and the checks report to the DataReader's error list. LoadCascadeRules does all of this
 * for a file on disk, while ReadCascadeRules leaves the checking to its caller.
 */
#include "cascade/cascade_rules.h"

#include <cmath>

#include "platform/assets.h"
#include "platform/field_text.h"
#include "platform/sprite_catalog_loader.h"

namespace sv {
namespace {

// Same order as the pays built in MakeCascadeRules, so index k names the key of pays[id][k] in an
// error.
constexpr const char* kPayKeys[4] = {"xTwo", "xThree", "xFour", "xFive"};

// A problem with one number of the file, naming it.
void ValueError(const DataReader& machine, const std::string& key, float value, const std::string& message) {
  // Without an error list the report is dropped, but the calling check still fails through its own
  // flag.
  if (machine.errors()) machine.errors()->Add({machine.file(), key, FormatNumber(value), message});
}

bool CheckSymbols(const CascadeRules& rules, const DataReader& machine) {
  bool ok = true;
  if (rules.symbols.count() < 2) {
    machine.Error("iconInfo", "needs at least two symbols (the last one is never drawn)");
    ok = false;
  }
  // The negated comparison also catches NaN, which fails every comparison; isfinite then rejects
  // infinity.
  for (int id = 0; id < rules.symbols.count(); ++id)
    for (int k = 0; k < 4; ++k)
      if (!(rules.symbols.pays[id][k] >= 0) || !std::isfinite(rules.symbols.pays[id][k])) {
        ValueError(machine, "iconInfo[" + std::to_string(id) + "]." + kPayKeys[k], rules.symbols.pays[id][k],
                   "must be a pay of at least 0");
        ok = false;
      }
  return ok;
}

bool CheckLinesAndBets(const CascadeRules& rules, const DataReader& machine) {
  bool ok = true;
  if (rules.lines.empty() || rules.lines.size() > static_cast<size_t>(kMaxGridLines)) {
    machine.Error("linesInfo.lineInfo", "needs 1 to " + std::to_string(kMaxGridLines) + " paylines");
    ok = false;
  }
  // A negative maxBet is tested first because the cast would wrap: -1 becomes the largest size_t,
  // adding 1 gives 0, and no table would be too short. A maxBet of 17 needs 18 bets, and a longer
  // table passes.
  if (rules.maxBet < 0 || rules.betAmounts.size() < static_cast<size_t>(rules.maxBet) + 1) {
    machine.Error("betAmounts", "needs maxBet + 1 = " + std::to_string(rules.maxBet + 1) + " bets, has " +
                                    std::to_string(rules.betAmounts.size()));
    ok = false;
  }
  for (size_t i = 0; i < rules.betAmounts.size(); ++i)
    if (!(rules.betAmounts[i] > 0) || !std::isfinite(rules.betAmounts[i])) {
      ValueError(machine, "betAmounts[" + std::to_string(i) + "]", rules.betAmounts[i], "must be a bet above 0");
      ok = false;
    }
  return ok;
}

}  // namespace

const std::vector<float>& DefaultBetAmounts() {
  static const std::vector<float> bets = {0.1f, 0.25f, 0.5f, 1,   2,   5,   10,  15,  20,
                                          25,   50,    100,  150, 200, 250, 300, 500, 1000};
  return bets;
}

CascadeRules MakeCascadeRules(const std::vector<IconInfo>& icons, const LinesInfo& lines,
                              const std::vector<float>& betAmounts, int32_t maxBet, PayoutOrder order) {
  CascadeRules rules;
  // Icons keep their order, so one symbol ID indexes types, frequencies and pays alike.
  for (const IconInfo& icon : icons) {
    rules.symbols.types.push_back(static_cast<int32_t>(icon.iconType));
    rules.symbols.frequencies.push_back(static_cast<int>(icon.frequency));
    rules.symbols.pays.push_back({icon.xTwo, icon.xThree, icon.xFour, icon.xFive});
  }
  for (const LineInfo& line : lines.lineInfo) {
    const LineNumbersInfo& r = line.LineNumbers;
    rules.lines.push_back({static_cast<int32_t>(r.firstReel), static_cast<int32_t>(r.secondReel),
                           static_cast<int32_t>(r.thirdReel), static_cast<int32_t>(r.forthReel),
                           static_cast<int32_t>(r.fifthReel)});
  }
  rules.betAmounts = betAmounts;
  rules.maxBet = maxBet;
  // Any other order leaves the flag false.
  rules.fromRight = order == PayoutOrder::fromRight;
  return rules;
}

CascadeRules ReadCascadeRules(const DataReader& machine, const AssetLookup& assets) {
  CascadeMachineFile file;
  ReadFields(file, machine, nullptr, assets);
  return RulesOf(file);
}

bool CheckCascadeRules(const CascadeRules& rules, const DataReader& machine) {
  // Run before the return and kept in a variable, so bad symbols do not stop line and bet problems
  // from being reported in the same pass.
  const bool symbolsOk = CheckSymbols(rules, machine);
  return CheckLinesAndBets(rules, machine) && symbolsOk;
}

std::optional<CascadeRules> LoadCascadeRules(const std::filesystem::path& file, const std::string& shownName,
                                             DataErrors& errors) {
  SpriteCatalog sprites;
  // Two steps up from the file: data/machines/x.json gives data, the folder whose sprite names are
  // looked up.
  const AssetLookup assets = SpriteNamesLookup(file.parent_path().parent_path(), sprites);
  CascadeMachineFile machine;
  if (!LoadCascadeMachine(machine, file, shownName, errors, nullptr, assets)) return std::nullopt;
  return RulesOf(machine);
}

}  // namespace sv
