#pragma once
// A small hand-written parser for the math commands' flags: "--name value", "--name=value" and
// switches without a value.
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace sv {

struct FlagInfo {
  const char* name;    // without the leading "--"
  const char* value;   // placeholder shown in the usage ("N", "DIR"), or nullptr for a switch
  const char* help;
};

class CommandArgs {
 public:
  // Returns nullopt and sets `error` on an unknown flag or a missing value.
  static std::optional<CommandArgs> Parse(const std::vector<std::string>& args,
                                          std::span<const FlagInfo> known, std::string& error);

  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  std::string Text(const std::string& name, const std::string& fallback) const;
  // A whole number from the flag (plain digits or a power-of-ten form such as 1e8), checked
  // against [min, max]; sets `error` and returns nullopt when it is not.
  std::optional<int64_t> Integer(const std::string& name, int64_t fallback, int64_t min, int64_t max,
                                 std::string& error) const;

 private:
  std::map<std::string, std::string> values_;
};

// "usage: <line>" followed by one line per flag.
void PrintUsage(std::ostream& out, const std::string& usage, std::span<const FlagInfo> known);

}  // namespace sv
