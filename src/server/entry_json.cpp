/*
 * Builds a ranked entry's JSON object, formatting its update time through DateText.
 */
#include "server/entry_json.h"

#include <ctime>

namespace sv::server {

std::string DateText(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  // The reentrant form fills a local tm, so threads formatting dates at once share no buffer.
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

nlohmann::json EntryJson(const RankedEntry& r) {
  return {{"position", r.position},       {"name", r.entry.name}, {"score", r.entry.score},
          {"seconds", r.entry.seconds},   {"text", r.entry.text}, {"date", DateText(r.entry.updatedUnix)}};
}

}  // namespace sv::server
