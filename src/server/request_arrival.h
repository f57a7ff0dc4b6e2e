#pragma once
// Whether the bytes received on a connection hold a whole request yet, judged from the bytes alone
// and against fixed limits, so that a connection never needs more than `HeldLimit` bytes of memory
// whatever the client sends: a request line past its limit, a head past its limit, a body announced
// past its limit and any Transfer-Encoding (no route takes a chunked body; clients send
// Content-Length) are refused as soon as they show.
#include <cstddef>
#include <string>
#include <string_view>

namespace sv::server {

struct ArrivalLimits {
  size_t maxRequestLine = 2048 + 32;  // method, target and version
  size_t maxHeadBytes = 2048 + 32 + 4096;  // request line, header fields and the blank line
  size_t maxBodyBytes = 1024;
};

struct Arrival {
  enum class Kind { Partial, Whole, Refused };
  Kind kind = Kind::Partial;
  size_t length = 0;          // Whole: the request's bytes (head and body) at the start
  int status = 0;             // Refused: the answer's status
  std::string_view text;      // Refused: the answer's body
};

// The most bytes of one request a connection holds: a whole head and a whole body.
inline size_t HeldLimit(const ArrivalLimits& limits) { return limits.maxHeadBytes + limits.maxBodyBytes; }

// Judges the start of `bytes` (what has arrived of the next request; it may run on into the one
// after it).
Arrival JudgeArrival(std::string_view bytes, const ArrivalLimits& limits);

// A whole HTTP/1.1 answer that refuses a request and closes the connection.
std::string RefusalAnswer(const Arrival& refused);

}  // namespace sv::server
