#pragma once
// The text side of QA scripts, apart from the game: splitting a script into commands and reading
// the arguments of the built-in commands. The runner (qa_script.h) executes what these return.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sv {

struct QaCommand {
  int line = 0;
  std::string verb;
  std::string rest;  // everything after the verb, trimmed
};

// Splits a script into commands (comments and blank lines dropped).
std::vector<QaCommand> ParseQaScript(const std::string& text);

// Longest a `frames`/`seconds` command runs and farthest a `clock` command moves: ten days of game
// time, thirty years of wall clock. Past them the frame counter or the clock would overflow.
inline constexpr double kMaxScriptSeconds = 10 * 86400.0;
inline constexpr double kMaxClockSeconds = 30 * 365 * 86400.0;
// Most passes of one `repeat` block (past a long's range the count itself would not fit).
inline constexpr long kMaxRepeatCount = 1'000'000'000;
// Farthest a `tap` may land from the 480x800 reference screen, so that it still fits a float
// after scaling to the window.
inline constexpr double kMaxTapCoordinate = 1e6;

// `text` without spaces, tabs and carriage returns at either end.
std::string TrimQaText(const std::string& text);
// Splits "WORD REST" at the first space (REST trimmed).
std::pair<std::string, std::string> SplitQaWord(const std::string& text);
// The whole of `text` as a finite number.
std::optional<double> ParseQaNumber(const std::string& text);
// The count of `repeat N`: a whole number from 0 to kMaxRepeatCount.
std::optional<long> ParseQaRepeatCount(const std::string& text);
// The seconds of `clock +S` (the plus is optional), at most kMaxClockSeconds either way; `error`
// says why not.
std::optional<double> ParseQaClockSeconds(const std::string& text, std::string& error);
// The reference-screen point of `tap X Y`: two finite numbers within kMaxTapCoordinate.
std::optional<std::pair<double, double>> ParseQaTapPoint(const std::string& text);
// `gui-choose LABEL ITEM` or `gui-choose "LABEL WITH SPACES" ITEM`; false when either is missing.
bool SplitQaChoice(const std::string& text, std::string& label, std::string& item);
// Index of the "end" that closes the block opened at `open` ("repeat"), or commands.size().
size_t QaBlockEnd(const std::vector<QaCommand>& commands, size_t open);

}  // namespace sv
