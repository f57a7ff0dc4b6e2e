/*
 * Judges from the received bytes alone whether one HTTP request has arrived whole, is still
 * partial or must be refused, and formats the answer for a refusal. JudgeArrival finds the ends of
 * the request line and the head, checks their limits, then has ReadBodyLength work out how many
 * body bytes follow. Nothing is kept between calls, so each call scans from the start of the
 * bytes. A refused Arrival goes to RefusalAnswer, which turns its status and text into a complete
 * response.
 */
#include "server/request_arrival.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "server/api_answer.h"

namespace sv::server {
namespace {

Arrival Refuse(int status, std::string_view text) { return {Arrival::Kind::Refused, 0, status, text}; }

// Folds only the field's side, so lowerName must already be lower case.
bool SameName(std::string_view field, std::string_view lowerName) {
  return field.size() == lowerName.size() &&
         std::equal(field.begin(), field.end(), lowerName.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string_view Trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

// Reads the body length the head's fields announce into `body`; a refusal when they announce
// one that is bad, too long, or not by Content-Length.
std::optional<Arrival> ReadBodyLength(std::string_view fields, const ArrivalLimits& limits, size_t& body) {
  bool seen = false;
  for (size_t at = 0; at < fields.size();) {
    // The last field has no CRLF of its own, so its end is the end of the text; at then passes the
    // size and the loop stops.
    const size_t end = std::min(fields.find("\r\n", at), fields.size());
    const std::string_view line = fields.substr(at, end - at);
    at = end + 2;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;  // left to the parser to refuse
    const std::string_view name = line.substr(0, colon);
    if (SameName(name, "transfer-encoding")) return Refuse(411, "send the body with Content-Length");
    if (!SameName(name, "content-length")) continue;
    const std::string_view value = Trim(line.substr(colon + 1));
    size_t length = 0;
    const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The whole value must be digits: "12a" stops early and "-1" or "5, 5" does not parse fully,
    // giving 400. A number too big for size_t is well formed but surely over the limit, hence 413.
    if (value.empty() || error != std::errc() || stop != value.data() + value.size()) {
      return error == std::errc::result_out_of_range ? Refuse(413, "body too large") : Refuse(400, "bad request");
    }
    // A repeated Content-Length passes only if it announces the same number, since otherwise the
    // end of the body would be ambiguous.
    if (seen && length != body) return Refuse(400, "bad request");
    if (length > limits.maxBodyBytes) return Refuse(413, "body too large");
    seen = true;
    body = length;
  }
  return std::nullopt;
}

const char* Reason(int status) {
  switch (status) {
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    default: return "Bad Request";
  }
}

}  // namespace

Arrival JudgeArrival(std::string_view bytes, const ArrivalLimits& limits) {
  const size_t lineEnd = bytes.find("\r\n");
  if (std::min(lineEnd, bytes.size()) > limits.maxRequestLine) return Refuse(414, "address too long");
  const size_t headEnd = bytes.find("\r\n\r\n");
  const size_t headBytes = headEnd == std::string_view::npos ? bytes.size() : headEnd + 4;
  // A head may fill maxHeadBytes exactly, but only if its blank line is included. With the default
  // 6176, an unfinished head of 6176 bytes can no longer end within the limit, so it is refused
  // without waiting for more.
  if (headBytes > limits.maxHeadBytes || (headEnd == std::string_view::npos && headBytes == limits.maxHeadBytes)) {
    return Refuse(431, "head too large");
  }
  if (headEnd == std::string_view::npos) return {};
  size_t body = 0;
  // Without header fields both searches hit the same spot: in "GET / HTTP/1.1" plus a blank line,
  // both are 14. The subtraction below would then wrap around, so the step is skipped and the body
  // stays 0.
  if (headEnd > lineEnd) {
    const std::string_view fields = bytes.substr(lineEnd + 2, headEnd - lineEnd - 2);
    if (auto refused = ReadBodyLength(fields, limits, body)) return *refused;
  }
  if (bytes.size() < headBytes + body) return {};
  // The length leaves out bytes of a following request, so the caller can drop exactly this one
  // and judge the rest anew.
  return {Arrival::Kind::Whole, headBytes + body, 0, {}};
}

std::string RefusalAnswer(const Arrival& refused) {
  const std::string body = ApiAnswer::Error(refused.status, std::string(refused.text)).body;
  return "HTTP/1.1 " + std::to_string(refused.status) + " " + Reason(refused.status) +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace sv::server
