// QA scripts as the headless runner reads them: the split into commands, the repeat blocks and the
// arguments of the built-in commands, each read the way the runner reads it.
#include <cmath>

#include "app/qa_script_syntax.h"
#include "fuzz_check.h"

using namespace sv;

namespace {

void CheckArguments(const QaCommand& c) {
  const std::string& v = c.verb;
  if (v == "frames" || v == "seconds") {
    if (auto n = ParseQaNumber(c.rest)) FUZZ_CHECK(std::isfinite(*n));
  } else if (v == "repeat") {
    if (auto n = ParseQaRepeatCount(c.rest)) FUZZ_CHECK(*n >= 0 && *n <= kMaxRepeatCount);
  } else if (v == "clock") {
    std::string error;
    const auto seconds = ParseQaClockSeconds(c.rest, error);
    FUZZ_CHECK(seconds.has_value() == error.empty());
    if (seconds) FUZZ_CHECK(std::abs(*seconds) <= kMaxClockSeconds);
  } else if (v == "tap") {
    if (auto p = ParseQaTapPoint(c.rest)) {
      // What the runner does with it: a point on a window of up to 8K pixels stays a finite float.
      const float x = static_cast<float>(p->first) * 7680.0f / 480.0f;
      const float y = static_cast<float>(p->second) * 4320.0f / 800.0f;
      FUZZ_CHECK(std::isfinite(x) && std::isfinite(y));
    }
  } else if (v == "gui-choose") {
    std::string label, item;
    if (SplitQaChoice(c.rest, label, item)) FUZZ_CHECK(!label.empty() && !item.empty());
  } else if (v == "set" || v == "web-reply" || v == "web-fail" || v == "print") {
    const auto [first, rest] = SplitQaWord(c.rest);
    FUZZ_CHECK(first.size() + rest.size() <= c.rest.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const std::vector<QaCommand> commands = ParseQaScript(text);
  int line = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    const QaCommand& c = commands[i];
    FUZZ_CHECK(c.line > line);
    line = c.line;
    FUZZ_CHECK(!c.verb.empty() && c.verb[0] != '#' && c.verb.find(' ') == std::string::npos);
    FUZZ_CHECK(c.rest == TrimQaText(c.rest));
    if (c.verb == "repeat") {
      const size_t close = QaBlockEnd(commands, i);
      FUZZ_CHECK(close > i);
      if (close < commands.size()) FUZZ_CHECK(commands[close].verb == "end");
    }
    CheckArguments(c);
  }
  return 0;
}
