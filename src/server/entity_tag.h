#pragma once
// Entity tags for answers a browser may keep: a tag names the exact bytes of a body, and a
// request whose If-None-Match holds it gets 304 with no body.
#include <string>
#include <string_view>

namespace sv::server {

// A strong tag for `body` ("\"sv-0123456789abcdef\""), the same in every server process.
std::string EntityTag(std::string_view body);
// Whether the If-None-Match value (a list of tags, or "*") names `tag`; weak tags ("W/...")
// match too, as they do for GET.
bool TagMatches(std::string_view ifNoneMatch, std::string_view tag);

}  // namespace sv::server
