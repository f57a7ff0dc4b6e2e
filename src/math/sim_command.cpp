/*
 * Takes the words after the command name to a printed report and an exit code. They are parsed
 * against one flag table and read into a SimRun, whose machine name is then looked up in the
 * registry. The machine built from that entry goes to RunSimulation with the run's options, and
 * the report comes out as text or JSON. Each stage relies on the checks before it, so a failed one
 * returns before any spin is played.
 */
#include "math/sim_command.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "math/machine_options.h"
#include "math/machine_registry.h"
#include "math/report_format.h"
#include "math/simulator.h"

namespace sv {
namespace {

constexpr uint64_t kDefaultSpins = 10'000'000;
constexpr uint64_t kLongRun = 100'000'000;  // progress is shown from this many spins on
constexpr int kMaxThreads = 256;

// The parser and the help text share this table, so a flag added here is both accepted and listed.
const std::vector<FlagInfo>& SimFlags() {
  static const std::vector<FlagInfo> flags = WithMachineFlags({
      {"spins", "N", "spins to simulate (default 10000000; 1e9 style allowed)"},
      {"threads", "T", "worker threads (default: all cores)"},
      {"seed", "S", "random seed (default: from the clock; printed)"},
      {"json", nullptr, "print the figures as JSON"},
      {"reference", nullptr, "play every spin through the game's own evaluation (slower; same figures)"},
      {"progress", nullptr, "show progress on stderr"},
      {"no-progress", nullptr, "never show progress"},
      {"help", nullptr, "show this help"},
  });
  return flags;
}

struct SimRun {
  MachineOptions machine;
  SimOptions sim;
};

// Returns the error text, or an empty string on success. The sim fields are written only once all
// three numbers are valid, so a bad value leaves them at their defaults.
std::string ReadSimOptions(const CommandArgs& args, SimRun& run) {
  std::string error = ReadMachineOptions(args, run.machine);
  if (!error.empty()) return error;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const uint64_t clockSeed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto spins = args.Integer("spins", kDefaultSpins, 1, INT64_MAX, error);
  const auto threads = args.Integer("threads", std::min(cores, kMaxThreads), 1, kMaxThreads, error);
  // Clearing the top bit keeps the clock value within 0..INT64_MAX, so the printed seed can be
  // given back through --seed.
  const auto seed = args.Integer("seed", static_cast<int64_t>(clockSeed & 0x7FFFFFFFFFFFFFFF), 0, INT64_MAX, error);
  if (!spins || !threads || !seed) return error;
  run.sim.spins = static_cast<uint64_t>(*spins);
  run.sim.threads = static_cast<int>(*threads);
  run.sim.seed = static_cast<uint64_t>(*seed);
  run.sim.reference = args.Has("reference");
  return "";
}

// --no-progress wins over --progress. With neither, 100 million spins or more report to any
// stream, while 10 to 100 million report only on a terminal, so a default run stays quiet when
// stderr goes to a file.
bool WantsProgress(const CommandArgs& args, uint64_t spins, const std::ostream& err) {
  if (args.Has("no-progress")) return false;
  if (args.Has("progress") || spins >= kLongRun) return true;
  return &err == &std::cerr && isatty(STDERR_FILENO) && spins >= kDefaultSpins;
}

// Spins by paying drops: "0: 71.2%  1: 20.3%  ..." with the last bucket open-ended.
std::string DropDistribution(const SimTally& t) {
  std::string s;
  for (int k = 0; k < SimTally::kDropBuckets; ++k) {
    const double share = t.spins ? static_cast<double>(t.payingDrops[k]) / static_cast<double>(t.spins) : 0;
    // The first three buckets get two decimals and the rest four, so that a share such as 0.0012%
    // does not round to zero.
    s += (k ? "  " : "") + std::to_string(k) + (k + 1 == SimTally::kDropBuckets ? "+" : "") + ": " +
         Percent(share, k < 3 ? 2 : 4);
  }
  return s;
}

void PrintCascades(std::ostream& out, const SimReport& r) {
  // Cascades and free spins are shares of the whole return, so the first drops are what those two
  // leave: 25% and 30% give 45%.
  out << "free spins   awarded on " << Percent(r.bonusFrequency, 3) << " of paid spins ("
      << OneIn(r.bonusFrequency) << "), " << Fixed(r.freeSpinsPerSpin, 4) << " played per paid spin\n"
      << "return from  first drops " << Percent(1 - r.cascadeShare - r.freeSpinShare, 2) << ", cascades "
      << Percent(r.cascadeShare, 2) << ", free spins " << Percent(r.freeSpinShare, 2) << "\n"
      << "paying drops " << DropDistribution(r.tally) << "\n";
  if (r.tally.cut) out << "cut short    " << r.tally.cut << " spins reached the cap of drops or free spins\n";
}

void PrintText(std::ostream& out, const SimMachine& machine, const SimRun& run, const SimReport& r) {
  out << "machine      " << machine.Name() << " (" << machine.Setting() << ")\n"
      << "spins        " << Grouped(r.tally.spins) << " on " << run.sim.threads << " threads, seed "
      << run.sim.seed << "\n"
      << "RTP          " << Percent(r.rtp, 3) << " of the stake, 95% interval " << Percent(r.ciLow, 3)
      << " .. " << Percent(r.ciHigh, 3) << "\n"
      << "with bonus   " << Percent(r.rtpWithBonus, 3) << ", 95% interval " << Percent(r.ciWithBonusLow, 3)
      << " .. " << Percent(r.ciWithBonusHigh, 3) << "\n"
      << "hit rate     " << Percent(r.hitFrequency, 3) << " of spins (" << OneIn(r.hitFrequency) << ")\n"
      << "bonus        " << Percent(r.bonusFrequency, 4) << " of spins (" << OneIn(r.bonusFrequency) << ")\n"
      << "std dev      " << Fixed(r.stdDev, 2) << " coins per spin\n"
      << "largest win  " << Fixed(r.tally.maxWin, 0) << " coins (" << Fixed(r.tally.maxTotal, 0)
      << " with a bonus)\n";
  if (machine.Cascades()) PrintCascades(out, r);
}

nlohmann::json ToJson(const SimMachine& machine, const SimRun& run, const SimReport& r) {
  // The JSON library turns a braced list of pairs that each start with a string into an object.
  // The interval pairs start with a number, so they become two-element arrays.
  nlohmann::json j = {
      {"machine", machine.Name()}, {"setting", machine.Setting()},
      {"spinPrice", r.spinPrice}, {"spins", r.tally.spins}, {"threads", run.sim.threads},
      {"seed", run.sim.seed}, {"rtp", r.rtp}, {"ci95", {r.ciLow, r.ciHigh}},
      {"rtpWithBonus", r.rtpWithBonus}, {"ci95WithBonus", {r.ciWithBonusLow, r.ciWithBonusHigh}},
      {"hitFrequency", r.hitFrequency}, {"bonusFrequency", r.bonusFrequency},
      {"hits", r.tally.hits}, {"bonusTriggers", r.tally.bonusTriggers}, {"stddev", r.stdDev},
      {"maxWin", r.tally.maxWin}, {"maxWinWithBonus", r.tally.maxTotal},
      {"seconds", r.seconds}, {"spinsPerSecond", r.spinsPerSecond}, {"reference", run.sim.reference},
  };
  if (machine.Cascades()) {
    nlohmann::json drops = nlohmann::json::array();
    for (uint64_t n : r.tally.payingDrops) drops.push_back(n);
    j["payingDrops"] = drops;  // spins by drops that paid; the last entry counts that many or more
    j["freeSpinFrequency"] = r.bonusFrequency;
    j["freeSpinsPerSpin"] = r.freeSpinsPerSpin;
    j["cascadeShare"] = r.cascadeShare;
    j["freeSpinShare"] = r.freeSpinShare;
    j["cut"] = r.tally.cut;
  }
  return j;
}

}  // namespace

int RunSimCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::vector<FlagInfo>& flags = SimFlags();
  const std::string usage = "starvault sim [--machine NAME] [--spins N] [--threads T] [--seed S] [--json]";
  std::string error;
  const std::optional<CommandArgs> parsed = CommandArgs::Parse(args, flags, error);
  // Help is answered before the option values are read, so it also works beside an out-of-range
  // value, provided the words parse.
  if (parsed && parsed->Has("help")) {
    PrintUsage(out, usage, flags);
    out << "\nmachines:\n";
    for (const MachineEntry& m : RegisteredMachines()) out << "  " << m.name << "  " << m.description << "\n";
    return 0;
  }
  SimRun run;
  if (parsed) error = ReadSimOptions(*parsed, run);
  // The lookup waits for everything before it to succeed, so an earlier error is not replaced by
  // the unknown-machine text.
  const MachineEntry* entry = parsed && error.empty() ? FindMachine(run.machine.machine) : nullptr;
  if (parsed && error.empty() && !entry) error = "unknown machine '" + run.machine.machine + "'";
  if (!parsed || !error.empty()) {
    err << "starvault sim: " << error << " (see starvault sim --help)\n";
    return 2;
  }
  // entry is not null here, as an unknown name has already returned 2. A null machine means
  // building it failed, which gives 1.
  const std::unique_ptr<SimMachine> machine = entry->make({run.machine.dataDir, run.machine.settings}, error);
  if (!machine) {
    err << "starvault sim: " << error << "\n";
    return 1;
  }
  // isatty looks at the process's own stderr, so its answer applies to err only when err is
  // std::cerr.
  const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO);
  if (WantsProgress(*parsed, run.sim.spins, err)) {
    // RunSimulation calls this on the calling thread before it returns, so the reference to err
    // stays valid. On a terminal the carriage return lets each report overwrite the last.
    run.sim.progress = [&err, terminal, total = run.sim.spins](uint64_t done, double seconds) {
      err << "sim: " << Percent(static_cast<double>(done) / static_cast<double>(total), 0) << " ("
          << Grouped(done) << " of " << Grouped(total) << " spins, " << Fixed(seconds, 0) << " s)"
          << (terminal ? "\r" : "\n") << std::flush;
    };
  }
  const SimReport report = RunSimulation(*machine, run.sim);
  // Moves off the line that the last carriage return left open, so later output does not overwrite
  // it.
  if (run.sim.progress && terminal) err << "\n";
  if (parsed->Has("json")) {
    out << ToJson(*machine, run, report).dump(2) << "\n";
  } else {
    PrintText(out, *machine, run, report);
    err << "simulated " << Grouped(report.tally.spins) << " spins in " << Fixed(report.seconds, 2) << " s ("
        << Fixed(report.spinsPerSecond / 1e6, 1) << " million spins per second)\n";
  }
  return 0;
}

}  // namespace sv
