#pragma once
// Text placed in an HTML page: every character with a meaning in markup is written as an entity,
// so that stored text shows literally in element content and in quoted attribute values alike.
#include <string>
#include <string_view>

namespace sv::server {

// `text` with & < > " ' written as entities; all other bytes unchanged.
std::string HtmlEscape(std::string_view text);

}  // namespace sv::server
