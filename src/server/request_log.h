#pragma once
// One log line per request: UTC time, client address, method, path with query (bounded, every
// byte outside printable ASCII escaped), status, body bytes and handling time. Headers and bodies
// are never written, so the private code never reaches the log.
#include <cstddef>
#include <functional>
#include <string>

namespace sv::server {

struct RequestRecord {
  std::string address;
  std::string method;
  std::string target;  // path and query as the client sent them
  int status = 0;
  size_t bodyBytes = 0;
  double milliseconds = 0;
};

std::string RequestLine(const RequestRecord& record, int64_t unixSeconds);

using LogSink = std::function<void(const std::string&)>;

// Writes lines to stderr, one whole line at a time from any thread.
void WriteToStderr(const std::string& line);

}  // namespace sv::server
