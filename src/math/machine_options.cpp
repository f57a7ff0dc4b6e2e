/*
 * Defines the command-line flags that choose a machine and its play settings, and reads them into
 * MachineOptions. WithMachineFlags builds the list of known flags, and ReadMachineOptions looks up
 * the same names in the parsed arguments, so a flag added to one has to be added to the other.
 */
#include "math/machine_options.h"

#include "math/machine_loader.h"

namespace sv {
namespace {

// Flag ranges that fit every machine; each machine checks the value against its own data.
constexpr int kMaxFlagLines = 64;
constexpr int kMaxFlagBet = 63;

}  // namespace

std::vector<FlagInfo> WithMachineFlags(std::initializer_list<FlagInfo> own) {
  std::vector<FlagInfo> flags = {
      {"machine", "NAME", "machine to study (default reelhaven)"},
      {"data", "DIR", "data folder holding machines/NAME.json (default: the game's data folder)"},
      {"lines", "N", "active lines (default: all)"},
      {"bet", "I", "bet index into the machine's bet table (default: reelhaven 0, dropverer 3)"},
      {"double-payout", nullptr, "with the double-payout boost"},
      {"more-bonus", nullptr, "with the more-bonus boost (bonus symbol MostCommon)"},
  };
  // The shared flags come first, and the command's own keep their order after them.
  flags.insert(flags.end(), own.begin(), own.end());
  return flags;
}

// Fields are filled as the checks go, so after an error text options may be partly changed and
// should not be used.
std::string ReadMachineOptions(const CommandArgs& args, MachineOptions& options) {
  std::string error;
  options.machine = args.Text("machine", "reelhaven");
  // The name becomes a file name under machines/, so an empty name or one with a path separator,
  // such as a/b, is refused.
  if (options.machine.empty() || options.machine.find_first_of("/\\") != std::string::npos)
    return "--machine must be a machine name, not '" + options.machine + "'";
  options.dataDir = args.Text("data", DefaultDataDir().string());
  // The defaults 0 and -1 lie outside the accepted ranges 1 to 64 and 0 to 63, so they can only
  // mean that the flag was left out.
  const auto lines = args.Integer("lines", 0, 1, kMaxFlagLines, error);
  const auto bet = args.Integer("bet", -1, 0, kMaxFlagBet, error);
  if (!lines || !bet) return error;
  options.settings.lines = static_cast<int>(*lines);
  options.settings.betIndex = static_cast<int>(*bet);
  options.settings.doublePayout = args.Has("double-payout");
  options.settings.moreBonus = args.Has("more-bonus");
  return "";
}

}  // namespace sv
