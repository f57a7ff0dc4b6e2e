/*
 * Formats a request as one line of text and writes such lines to stderr; address, method and
 * target pass through Printable first, so a newline in a path cannot start a second line.
 */
#include "server/request_log.h"

#include <cstdio>
#include <mutex>

#include <fmt/format.h>

#include "server/entry_json.h"

namespace sv::server {
namespace {

constexpr size_t kMaxTargetInLog = 200;

std::string Printable(const std::string& raw) {
  std::string out;
  for (size_t i = 0; i < raw.size() && out.size() < kMaxTargetInLog; ++i) {
    const auto c = static_cast<unsigned char>(raw[i]);
    // A backslash is escaped as well, to \x5c, so an escape in the log cannot be mistaken for text
    // the client sent.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("\\x{:02x}", c);
    }
  }
  if (raw.size() > kMaxTargetInLog) out += "...";
  return out;
}

}  // namespace

std::string RequestLine(const RequestRecord& r, int64_t unixSeconds) {
  return fmt::format("{} {} {} {} {} {}B {:.2f}ms", DateText(unixSeconds), Printable(r.address),
                     Printable(r.method), Printable(r.target), r.status, r.bodyBytes, r.milliseconds);
}

void WriteToStderr(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace sv::server
