/*
 * Parses command-line options against a table of known flags and keeps their values as text. Parse
 * stops at the first problem, setting error and returning nothing. Conversion and range checks
 * wait until Integer looks a value up, so a malformed number passes Parse and is reported there.
 * PrintUsage lists the same kind of table as help text.
 */
#include "math/command_args.h"

#include <charconv>
#include <cmath>

namespace sv {
namespace {

// The result points into the caller's table and is valid only as long as that table; null means an
// unknown name.
const FlagInfo* FindFlag(std::span<const FlagInfo> known, const std::string& name) {
  for (const FlagInfo& s : known)
    if (name == s.name) return &s;
  return nullptr;
}

// Multiplies by a power of ten, or nothing on overflow.
std::optional<int64_t> ScaleByTen(int64_t value, int64_t power) {
  for (int64_t i = 0; i < power; ++i) {
    // Tested before multiplying, because signed overflow is undefined behaviour.
    if (value > INT64_MAX / 10) return std::nullopt;
    value *= 10;
  }
  return value;
}

// Digits, optionally with a decimal point, optionally followed by e and a power of ten ("5e6",
// "3.2e9"), as long as the value is whole.
std::optional<int64_t> ParseWhole(const std::string& text) {
  const size_t e = text.find_first_of("eE");
  // Without an exponent e is npos, and substr then returns the whole text.
  const std::string head = text.substr(0, e);
  const size_t point = head.find('.');
  std::string digits = head.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : head.substr(point + 1);
  // Digits are required on both sides of a point, so ".5" and "5." are refused.
  if (digits.empty() || (point != std::string::npos && fraction.empty())) return std::nullopt;
  int64_t exponent = 0;
  if (e != std::string::npos) {
    const std::string tail = text.substr(e + 1);
    const auto [q, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), exponent);
    // 10^18 is the largest power of ten that fits in int64_t. from_chars accepts no plus sign, so
    // "5e+6" is refused.
    if (ec != std::errc() || q != tail.data() + tail.size() || tail.empty() || exponent < 0 || exponent > 18)
      return std::nullopt;
  }
  // The fraction's digits move left of the point one per power of ten; what stays right of it
  // must be zeros.
  while (!fraction.empty() && exponent > 0) {
    // "3.2e9" becomes digits "32" with exponent 8, hence 3200000000. "3.25e1" becomes "32" with
    // "5" left over and is refused below.
    digits += fraction.front();
    fraction.erase(0, 1);
    --exponent;
  }
  if (fraction.find_first_not_of('0') != std::string::npos) return std::nullopt;
  int64_t mantissa = 0;
  const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), mantissa);
  // The whole text must be consumed, otherwise "12x" would pass as 12.
  if (ec != std::errc() || p != digits.data() + digits.size()) return std::nullopt;
  return ScaleByTen(mantissa, exponent);
}

}  // namespace

std::optional<CommandArgs> CommandArgs::Parse(const std::vector<std::string>& args,
                                              std::span<const FlagInfo> known, std::string& error) {
  CommandArgs parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word.rfind("--", 0) != 0) {
      error = "unexpected argument '" + word + "'";
      return std::nullopt;
    }
    const size_t equals = word.find('=');
    // For "--spins=5" the equals sign is at index 7, so five characters from index 2 give "spins".
    const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const FlagInfo* flag = FindFlag(known, name);
    if (!flag) {
      error = "unknown option '--" + name + "'";
      return std::nullopt;
    }
    std::string value;
    // A null value in the table marks a switch, which is stored with an empty string.
    if (flag->value == nullptr) {
      if (equals != std::string::npos) {
        error = "option '--" + name + "' takes no value";
        return std::nullopt;
      }
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken as it stands, even if it starts with "--", and advancing i keeps it
      // from being parsed as an option.
      value = args[++i];
    } else {
      error = "option '--" + name + "' needs a value (" + flag->value + ")";
      return std::nullopt;
    }
    // A repeated option overwrites its earlier value, so the last one counts.
    parsed.values_[name] = value;
  }
  return parsed;
}

std::string CommandArgs::Text(const std::string& name, const std::string& fallback) const {
  const auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

std::optional<int64_t> CommandArgs::Integer(const std::string& name, int64_t fallback, int64_t min,
                                            int64_t max, std::string& error) const {
  const auto it = values_.find(name);
  // The fallback is returned without a range check.
  if (it == values_.end()) return fallback;
  const std::optional<int64_t> v = ParseWhole(it->second);
  if (!v || *v < min || *v > max) {
    error = "--" + name + " must be a whole number from " + std::to_string(min) + " to " +
            std::to_string(max) + ", not '" + it->second + "'";
    return std::nullopt;
  }
  return v;
}

void PrintUsage(std::ostream& out, const std::string& usage, std::span<const FlagInfo> known) {
  out << "usage: " << usage << "\n\noptions:\n";
  for (const FlagInfo& s : known) {
    std::string left = std::string("  --") + s.name + (s.value ? std::string(" ") + s.value : "");
    // Help texts line up at column 24; a longer option gets two spaces instead.
    if (left.size() < 24) left.resize(24, ' ');
    else left += "  ";
    out << left << s.help << "\n";
  }
}

}  // namespace sv
