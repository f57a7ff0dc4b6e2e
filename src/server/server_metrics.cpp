/*
 * Maps request paths to a fixed set of route labels, tallies answered requests and renders the
 * tallies as metrics text. The label RouteOf gives is fit to pass to CountRequest, together with a
 * status and a duration. CountRequest and Render share the request map, the bucket counts and the
 * sum of seconds under one mutex, while the gate, store and write-limit figures come in as
 * arguments at render time. Because the labels are constants, made-up paths cannot add ever more
 * keys to the map.
 */
#include "server/server_metrics.h"

#include <algorithm>
#include <cstdio>

#include "server/board_page_assets.h"

namespace sv::server {
namespace {

constexpr std::string_view kRoutes[] = {
    "/health", "/ready", "/metrics", "/verer/quellmark-ads.php", "/verer/country-code.php",
    "/", kBoardStylePath, kBoardScriptPath, kDisplayFontPath, kTextFontPath,
};
constexpr std::string_view kPagePrefix = "/boards/";
constexpr std::string_view kBoardPrefix = "/leaderboard/v1/";
constexpr std::string_view kBoardRoutes[] = {
    "/leaderboard/v1/{board}/top",
    "/leaderboard/v1/{board}/entry",
    "/leaderboard/v1/{board}/count",
    "/leaderboard/v1/{board}/entries",
    "/leaderboard/v1/{board}/players",
    "/leaderboard/v1/{board}/players/{id}/ban",
    "/leaderboard/v1/{board}/players/{id}/unban",
};
constexpr std::string_view kRemoveRoute = "/leaderboard/v1/{board}/entries/{name}";

// Nine significant digits keep the bounds short: 0.0005 prints as "0.0005" and 1.0 as "1". At that
// precision a double fits well within 32 bytes.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

void Head(std::string& out, const char* name, const char* type, const char* help) {
  out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " " + type + "\n";
}

void Sample(std::string& out, const std::string& name, const std::string& labels, const std::string& value) {
  out += name + (labels.empty() ? "" : "{" + labels + "}") + " " + value + "\n";
}

// Hands the number on as a std::string, for which the non-template overload above is preferred on
// an equal match, so this does not call itself.
template <typename Count>
void Sample(std::string& out, const std::string& name, const std::string& labels, Count count) {
  Sample(out, name, labels, std::to_string(count));
}

}  // namespace

// Returns a view of a constant and not of `path`, so the label outlives the request. requests_
// keeps its keys as views and depends on that.
std::string_view RouteOf(std::string_view path) {
  for (std::string_view route : kRoutes) {
    if (path == route) return route;
  }
  // A board page has no further slash: "/boards/main" gets the page label, while "/boards/main/x"
  // ends as "other".
  if (path.substr(0, kPagePrefix.size()) == kPagePrefix &&
      path.find('/', kPagePrefix.size()) == std::string_view::npos) {
    return "/boards/{board}";
  }
  if (path.substr(0, kBoardPrefix.size()) == kBoardPrefix) {
    const std::string_view rest = path.substr(kBoardPrefix.size());
    const size_t slash = rest.find('/');
    if (slash != std::string_view::npos) {
      // For "/leaderboard/v1/main/top" the action is "/top", which equals the tail of the first
      // pattern. For "/leaderboard/v1/main/players/7/ban" it is "/players/7/ban", matched by its
      // start and its end because the id varies.
      const std::string_view action = rest.substr(slash);
      for (std::string_view route : kBoardRoutes) {
        const std::string_view last = route.substr(route.rfind('/'));
        // The player routes end in their own word after a player's id.
        const bool byPlayer = route.find("{id}") != std::string_view::npos;
        if (byPlayer ? action.rfind("/players/", 0) == 0 && action.ends_with(last) : last == action) return route;
      }
      if (action.rfind("/entries/", 0) == 0) return kRemoveRoute;
    }
  }
  return "other";
}

void ServerMetrics::CountRequest(std::string_view route, int status, double seconds) {
  // Finds the first bound not below the time, so a time equal to a bound belongs to that bound's
  // bucket, as "le" means: 0.003 goes to index 3 (0.005). A time above 1.0 gives index 11, the
  // +Inf slot.
  const size_t bucket = static_cast<size_t>(
      std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds) - kBuckets.begin());
  std::lock_guard lock(mutex_);
  ++requests_[{route, status}];
  ++buckets_[bucket];
  secondsSum_ += seconds;
}

std::string ServerMetrics::Render(const GateCounters& gate, uint64_t storeErrors, uint64_t writeLimited) const {
  std::string out;
  Head(out, "starvault_requests_total", "counter", "Requests answered, by route and status.");
  std::array<uint64_t, kBuckets.size() + 1> buckets{};
  double sum = 0;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [key, count] : requests_) {
      Sample(out, "starvault_requests_total",
             "route=\"" + std::string(key.first) + "\",status=\"" + std::to_string(key.second) + "\"",
             count);
    }
    // Copied under the same lock as the request lines, so the histogram's count agrees with the
    // sum of the requests in one answer.
    buckets = buckets_;
    sum = secondsSum_;
  }
  Head(out, "starvault_request_duration_seconds", "histogram", "Time from routing a request to its answer.");
  uint64_t cumulative = 0;
  for (size_t i = 0; i < buckets.size(); ++i) {
    // Stored counts are per bucket, but the format wants running totals: 2, 3, 0 is written as 2,
    // 5, 5. The total after the last bucket covers all requests and serves as the count sample.
    cumulative += buckets[i];
    Sample(out, "starvault_request_duration_seconds_bucket",
           "le=\"" + (i < kBuckets.size() ? Number(kBuckets[i]) : std::string("+Inf")) + "\"",
           cumulative);
  }
  Sample(out, "starvault_request_duration_seconds_sum", "", Number(sum));
  Sample(out, "starvault_request_duration_seconds_count", "", cumulative);
  Head(out, "starvault_store_errors_total", "counter", "Store calls that failed (the request answered 503).");
  Sample(out, "starvault_store_errors_total", "", storeErrors);
  Head(out, "starvault_refused_total", "counter", "Requests or connections refused by a limit, by limit.");
  const std::pair<const char*, int64_t> refused[] = {
      {"write_rate", static_cast<int64_t>(writeLimited)},
      {"connections", gate.turnedAway.load()},
      {"request_timeout", gate.timedOut.load()},
      {"head_size", gate.refusedHead.load()},
      {"body_size", gate.refusedBody.load()},
      {"chunked_body", gate.refusedChunked.load()},
      {"bad_length", gate.refusedOther.load()},
  };
  for (const auto& [limit, count] : refused) {
    Sample(out, "starvault_refused_total", std::string("limit=\"") + limit + "\"", count);
  }
  Head(out, "starvault_open_connections", "gauge", "Connections open now.");
  Sample(out, "starvault_open_connections", "", gate.open.load());
  Head(out, "starvault_gated_connections", "gauge", "Open connections waiting in the gate for a whole request.");
  Sample(out, "starvault_gated_connections", "", gate.waiting.load());
  return out;
}

}  // namespace sv::server
