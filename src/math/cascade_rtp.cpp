/*
 * Resolves the machine's rules and stake, then answers in one of three forms: a Markdown sheet,
 * JSON or plain text. The sheet computes its own exact figures and runs a simulation, so that
 * branch returns before the report shared by the other two is built. A setting that cannot be
 * loaded exits with 1 and a bad spin count with 2, each with a message on the error stream.
 */
#include "math/cascade_rtp.h"

#include <nlohmann/json.hpp>

#include "math/cascade_exact.h"
#include "math/cascade_sheet.h"
#include "math/cascade_sim.h"
#include "math/report_format.h"

namespace sv {
namespace {

void PrintText(std::ostream& out, const std::string& name, const CascadeSetting& s, const CascadeExactReport& r) {
  out << "machine      " << name << " (" << s.lines << " of " << s.rules.lines.size() << " lines x "
      << Fixed(r.betPerLine, r.betPerLine == static_cast<int>(r.betPerLine) ? 0 : 2) << " per line)\n"
      << "first drop   " << Percent(r.lineReturn, 4) << " of the stake from line pays (exact, the same on every line)\n"
      << "line hit     " << Percent(r.lineHit, 4) << " of lines pay on a first drop (" << OneIn(r.lineHit) << ")\n"
      << "free spins   " << Percent(r.freeSpinChance, 4) << " of first drops show three scatters or more ("
      << OneIn(r.freeSpinChance) << "), " << Fixed(r.freeSpinsExpected, 4) << " free spins each on average\n"
      << "whole return simulated: cascades and free spins depend on the order of the drops"
      << " (starvault sim --machine " << name << ")\n";
}

nlohmann::json ToJson(const std::string& name, const CascadeSetting& s, const CascadeExactReport& r) {
  // Rates stay fractions here, where the text form shows percentages. The whole return is a string
  // naming the command to run, so a consumer must not read it as a number.
  return {{"machine", name}, {"lines", s.lines}, {"lineTotal", s.rules.lines.size()}, {"betIndex", s.betIndex},
          {"betPerLine", r.betPerLine}, {"firstDropRtp", r.lineReturn}, {"lineHitFrequency", r.lineHit},
          {"lineWinnerFrequency", r.lineWinner}, {"freeSpinProbability", r.freeSpinChance},
          {"freeSpinsExpected", r.freeSpinsExpected}, {"symbolProbabilities", r.symbolProbabilities},
          {"wholeReturn", "simulated: starvault sim --machine " + name}};
}

}  // namespace

int RunCascadeRtp(const MachineOptions& options, const CommandArgs& args, std::ostream& out, std::ostream& err) {
  CascadeSetting setting;
  std::string error;
  if (!LoadCascadeSetting(options.machine, options.dataDir, options.settings, setting, error)) {
    err << "starvault rtp: " << error << "\n";
    return 1;
  }
  if (args.Has("markdown")) {
    const auto spins = args.Integer("sheet-spins", static_cast<int64_t>(kSheetSpins), 1, int64_t{1} << 40, error);
    // The lower limit of 1 matters because the sheet divides by the number of spins played.
    if (!spins) {
      err << "starvault rtp: " << error << "\n";
      return 2;
    }
    // The sheet takes the bet index but not the resolved line count, since it plays every payline.
    WriteCascadeSheet(out, options.machine, setting.rules, setting.betIndex, static_cast<uint64_t>(*spins));
    return 0;
  }
  const CascadeExactReport report = ComputeCascadeExact(setting.rules, setting.lines, setting.betIndex);
  if (args.Has("json"))
    out << ToJson(options.machine, setting, report).dump(2) << "\n";
  else
    PrintText(out, options.machine, setting, report);
  return 0;
}

}  // namespace sv
