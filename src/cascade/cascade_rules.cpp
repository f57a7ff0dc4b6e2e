#include "cascade/cascade_rules.h"

#include <cmath>

namespace sv {
namespace {

constexpr const char* kPayKeys[4] = {"xTwo", "xThree", "xFour", "xFive"};
constexpr const char* kColumnKeys[kGridColumns] = {"firstReel", "secondReel", "thirdReel", "forthReel",
                                                    "fifthReel"};

bool CheckSymbols(const CascadeRules& rules, const DataReader& machine) {
  bool ok = true;
  if (rules.symbols.count() < 2) {
    machine.Error("iconInfo", "needs at least two symbols (the last one is never drawn)");
    ok = false;
  }
  for (int id = 0; id < rules.symbols.count(); ++id)
    for (int k = 0; k < 4; ++k)
      if (!(rules.symbols.pays[id][k] >= 0) || !std::isfinite(rules.symbols.pays[id][k])) {
        machine.Error("iconInfo[" + std::to_string(id) + "]." + kPayKeys[k], "must be a pay of at least 0");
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
  if (rules.maxBet < 0 || rules.betAmounts.size() < static_cast<size_t>(rules.maxBet) + 1) {
    machine.Error("betAmounts", "needs maxBet + 1 = " + std::to_string(rules.maxBet + 1) + " bets, has " +
                                    std::to_string(rules.betAmounts.size()));
    ok = false;
  }
  for (size_t i = 0; i < rules.betAmounts.size(); ++i)
    if (!(rules.betAmounts[i] > 0) || !std::isfinite(rules.betAmounts[i])) {
      machine.Error("betAmounts[" + std::to_string(i) + "]", "must be a bet above 0");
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

void ReadGridSymbol(const DataReader& icon, GridSymbols& symbols) {
  symbols.types.push_back(icon.Enum<int32_t>(
      "iconType", kGridNormal,
      {{"Normal", kGridNormal}, {"Bonus", kGridBonus}, {"Scatter", kGridScatter}, {"Wild", kGridWild}}));
  symbols.frequencies.push_back(
      icon.Enum<int>("frequency", 0, {{"MostCommon", 0}, {"Common", 1}, {"LessCommon", 2}, {"Rare", 3}}));
  std::array<float, 4> pays{};
  for (int k = 0; k < 4; ++k) pays[k] = icon.Float(kPayKeys[k]);
  symbols.pays.push_back(pays);
}

GridLineRows ReadGridLineRows(const DataReader& line) {
  const DataReader rows = line.Child("LineNumbers");
  GridLineRows out{};
  for (int c = 0; c < kGridColumns; ++c) {
    rows.Require(kColumnKeys[c]);
    out[c] = rows.Enum<int32_t>(kColumnKeys[c], 0, {{"Top", 0}, {"Middle", 1}, {"Bottom", 2}});
  }
  rows.ReportUnknownKeys();
  return out;
}

void ReadGridBets(const DataReader& machine, CascadeRules& rules) {
  if (machine.Has("betAmounts")) rules.betAmounts = machine.Floats("betAmounts");
  rules.maxBet = machine.Int("maxBet", static_cast<int32_t>(rules.betAmounts.size()) - 1);
  rules.fromRight = machine.Enum<bool>("payoutOrder", false, {{"fromLeft", false}, {"fromRight", true}});
}

CascadeRules ReadCascadeRules(const DataReader& machine) {
  CascadeRules rules;
  for (const DataReader& icon : machine.Children("iconInfo")) ReadGridSymbol(icon, rules.symbols);
  for (const DataReader& line : machine.Child("linesInfo").Children("lineInfo"))
    rules.lines.push_back(ReadGridLineRows(line));
  ReadGridBets(machine, rules);
  return rules;
}

bool CheckCascadeRules(const CascadeRules& rules, const DataReader& machine) {
  const bool symbolsOk = CheckSymbols(rules, machine);
  return CheckLinesAndBets(rules, machine) && symbolsOk;
}

std::optional<CascadeRules> LoadCascadeRules(const std::filesystem::path& file, const std::string& shownName,
                                             DataErrors& errors) {
  const size_t before = errors.all().size();
  const nlohmann::json data = ReadJsonFile(file.string(), &errors);
  if (errors.all().size() != before) return std::nullopt;
  const DataReader reader(data, shownName, "", &errors);
  CascadeRules rules = ReadCascadeRules(reader);
  CheckCascadeRules(rules, reader);
  if (errors.all().size() != before) return std::nullopt;
  return rules;
}

}  // namespace sv
