/*
 * Turns the text of a QA script into numbered verb and argument pairs, and reads the arguments of
 * single commands. ParseQaScript trims each line and cuts it at its first space with SplitQaWord.
 * Numeric arguments pass through ParseQaNumber, so the range checks start from a finite value. Bad
 * input comes back as an empty optional or false, and no state is kept between calls.
 */
#include "app/qa_script_syntax.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <tuple>

namespace sv {

std::string TrimQaText(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

std::pair<std::string, std::string> SplitQaWord(const std::string& text) {
  const auto space = text.find(' ');
  if (space == std::string::npos) return {text, ""};
  return {text.substr(0, space), TrimQaText(text.substr(space + 1))};
}

std::vector<QaCommand> ParseQaScript(const std::string& text) {
  std::vector<QaCommand> commands;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so a command keeps its line number in
    // the script, starting at 1.
    ++number;
    const std::string trimmed = TrimQaText(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    auto [verb, rest] = SplitQaWord(trimmed);
    commands.push_back({number, verb, rest});
  }
  return commands;
}

std::optional<double> ParseQaNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "12x" leaves `end` short of the
  // terminator and is refused. The finite check drops "inf", "nan" and overflow such as "1e999".
  if (!end || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long> ParseQaRepeatCount(const std::string& text) {
  const std::optional<double> count = ParseQaNumber(text);
  // The range is checked before the cast, because converting a double that a long cannot hold is
  // undefined. "1e3" gives 1000, while "2.5" differs from its floor and is refused.
  if (!count || *count < 0 || *count > static_cast<double>(kMaxRepeatCount) || *count != std::floor(*count))
    return std::nullopt;
  return static_cast<long>(*count);
}

std::optional<double> ParseQaClockSeconds(const std::string& text, std::string& error) {
  const std::optional<double> seconds = ParseQaNumber(!text.empty() && text[0] == '+' ? text.substr(1) : text);
  if (!seconds) {
    error = "clock needs +SECONDS";
    return std::nullopt;
  }
  if (std::abs(*seconds) > kMaxClockSeconds) {
    error = "clock " + text + " moves the clock more than thirty years";
    return std::nullopt;
  }
  return seconds;
}

std::optional<std::pair<double, double>> ParseQaTapPoint(const std::string& text) {
  const auto [first, second] = SplitQaWord(TrimQaText(text));
  const std::optional<double> x = ParseQaNumber(first);
  // Extra words stay in `second`: "10 20 30" leaves "20 30" here, which is not one number, so the
  // point is refused.
  const std::optional<double> y = ParseQaNumber(second);
  if (!x || !y || std::abs(*x) > kMaxTapCoordinate || std::abs(*y) > kMaxTapCoordinate) return std::nullopt;
  return std::pair{*x, *y};
}

bool SplitQaChoice(const std::string& text, std::string& label, std::string& item) {
  if (!text.empty() && text[0] == '"') {
    const auto close = text.find('"', 1);
    if (close == std::string::npos) return false;
    label = text.substr(1, close - 1);
    item = TrimQaText(text.substr(close + 1));
  } else {
    std::tie(label, item) = SplitQaWord(text);
  }
  // An empty pair of quotes gets this far with an empty label and is refused here.
  return !label.empty() && !item.empty();
}

size_t QaBlockEnd(const std::vector<QaCommand>& commands, size_t open) {
  int depth = 0;
  for (size_t i = open; i < commands.size(); ++i) {
    // The opening `repeat` counts itself. For repeat, repeat, end, end from index 0 the depth runs
    // 1, 2, 1, 0 and the result is 3.
    if (commands[i].verb == "repeat") ++depth;
    if (commands[i].verb == "end" && --depth == 0) return i;
  }
  return commands.size();
}

}  // namespace sv
