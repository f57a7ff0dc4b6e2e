#pragma once
// Text from outside (a server's answer, a stored name) made safe to show on screen or to write
// into a log line: control and invisible formatting characters (line breaks included) and broken
// UTF-8 become "?", and the text is cut to a bounded length.
#include <cstddef>
#include <string>
#include <string_view>

namespace sv {

// `text` with everything unsafe to show replaced by "?", cut to `maxCharacters`.
std::string SafeToShow(std::string_view text, size_t maxCharacters);

}  // namespace sv
