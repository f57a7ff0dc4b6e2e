/*
 * Ties HTTP requests to the API objects: route handlers pull values out of the request, call an
 * API or the configuration and write the result into the response. Around them, a pre-routing step
 * starts the clock and refuses long addresses, an error step fills in missing bodies, and a
 * post-routing step measures and counts before the logger reports. These steps pass the timing
 * along in per-thread variables, so one request has to stay on one worker. The constructor
 * installs all of this, Start binds and serves, and Stop ends the accepting thread before the
 * gate.
 */
#include "server/game_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

#include "server/client_address.h"
#include "server/gated_http_server.h"
#include "server/input_rules.h"
#include "server/unix_clock.h"

namespace sv::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
// A request line holds the method and version around the address: the gate refuses longer ones,
// the router those whose address alone is past maxUrlBytes.
constexpr size_t kRequestLineExtra = 32;
// The header fields a request may bring (a proxy's forwarding fields included).
constexpr size_t kHeaderFieldBytes = 4096;
// The group may match nothing, so a path with an empty board name still reaches the API, which has
// to answer for it.
constexpr const char* kBoardPath = R"(/leaderboard/v1/([^/]*))";

// When the request being handled on this worker started (set before routing), and how long it took
// to answer (set once its answer is made, before it is sent).
thread_local SteadyClock::time_point requestStart;
// A worker handles one request at a time from routing to log, so the logger reads the value of its
// own request without a lock.
thread_local double requestMs = 0;

void Send(httplib::Response& res, const ApiAnswer& answer) {
  res.status = answer.status;
  res.set_content(answer.body, answer.contentType.c_str());
}

// The single value of a query key; nullopt when absent, "" marks a repeated key as bad.
std::optional<std::string> QueryValue(const httplib::Request& req, const char* key, bool& repeated) {
  // "count=5&count=6" gives two values: the flag is set and nullopt returned. "count=" gives one,
  // the empty string. The flag is never cleared here, so one flag can serve several keys.
  const size_t n = req.get_param_value_count(key);
  repeated = repeated || n > 1;
  return n == 1 ? std::optional<std::string>(req.get_param_value(key)) : std::nullopt;
}

// Keeps an absent header apart from one sent empty.
std::optional<std::string> HeaderValue(const httplib::Request& req, const char* key) {
  return req.has_header(key) ? std::optional<std::string>(req.get_header_value(key)) : std::nullopt;
}

// Every value of a header the request repeats, joined by ",".
std::string AllValues(const httplib::Request& req, const char* key) {
  std::string joined;
  const size_t n = req.get_header_value_count(key);
  for (size_t i = 0; i < n; ++i) joined += (i ? "," : "") + req.get_header_value(key, i);
  return joined;
}

// The request's client: its peer, or whom a trusted proxy forwarded it for.
std::string ClientOf(const httplib::Request& req, const ServerConfig& config) {
  if (config.trustedProxies.empty()) return req.remote_addr;
  // The joined strings are temporaries and ForwardedHeaders only views them. They live until the
  // end of this full expression, so the call must stay in it; the returned string is independent.
  return ClientAddress(req.remote_addr, {AllValues(req, "Forwarded"), AllValues(req, "X-Forwarded-For")},
                       config.trustedProxies);
}

GateLimits GateLimitsOf(const Limits& l) {
  GateLimits gate;
  gate.workers = l.threads;
  gate.requestTimeout = std::chrono::milliseconds(l.readTimeoutMs);
  gate.writeTimeout = std::chrono::milliseconds(l.writeTimeoutMs);
  gate.keepAlive = std::chrono::seconds(l.keepAliveSeconds);
  gate.arrival.maxRequestLine = l.maxUrlBytes + kRequestLineExtra;
  // With maxUrlBytes at 2000 the request line may take 2032 bytes and the whole head 6128.
  gate.arrival.maxHeadBytes = gate.arrival.maxRequestLine + kHeaderFieldBytes;
  gate.arrival.maxBodyBytes = l.maxBodyBytes;
  return gate;
}

}  // namespace

// The configuration is kept by reference and must outlive the server. Members are built in the
// order the class declares them, so api_ gets its copy of the log sink before log_ takes the
// original.
GameServer::GameServer(const ServerConfig& config, LeaderboardStore& store, LogSink log, std::string adminToken)
    : config_(config),
      api_(config, store, nullptr, log),
      admin_(config, store, std::move(adminToken)),
      pageRoutes_(config, api_),
      log_(std::move(log)),
      http_(std::make_unique<GatedHttpServer>(GateLimitsOf(config.limits))) {
  ApplyLimits();
  AddRoutes();
}

GameServer::~GameServer() { Stop(); }

void GameServer::ApplyLimits() {
  const Limits& l = config_.limits;
  const auto ms = [](int v) { return std::chrono::milliseconds(v); };
  http_->set_read_timeout(ms(l.readTimeoutMs));
  http_->set_write_timeout(ms(l.writeTimeoutMs));
  http_->set_payload_max_length(l.maxBodyBytes);
  http_->set_tcp_nodelay(true);
  http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    requestStart = SteadyClock::now();
    // The target includes the query string, so a long query counts towards the limit too. Handled
    // keeps the routes from running.
    if (req.target.size() > config_.limits.maxUrlBytes) {
      Send(res, ApiAnswer::Error(414, "address too long"));
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  http_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // An answer made by a handler already has its body and must not be overwritten; only failures
    // raised by the library arrive here empty.
    if (!res.body.empty()) return;
    switch (res.status) {
      case 404: return Send(res, ApiAnswer::Error(404, "not found"));
      case 413: return Send(res, ApiAnswer::Error(413, "body too large"));
      case 414: return Send(res, ApiAnswer::Error(414, "address too long"));
      default: return Send(res, ApiAnswer::Error(res.status, "bad request"));
    }
  });
  // The exception's text is dropped, so no internal detail reaches the client.
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Send(res, ApiAnswer::Error(500, "internal error"));
  });
  // Counted before the answer goes out, so that a client reading /metrics after an answer sees it.
  http_->set_post_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    requestMs = std::chrono::duration<double, std::milli>(SteadyClock::now() - requestStart).count();
    // The metrics take seconds and the log milliseconds: 12.5 ms is counted as 0.0125. The path
    // used here lacks the query string, which the logged target keeps.
    metrics_.CountRequest(RouteOf(req.path), res.status, requestMs / 1000);
  });
  http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    if (!log_) return;
    log_(RequestLine({ClientOf(req, config_), req.method, req.target, res.status, res.body.size(), requestMs},
                     UnixSecondsNow()));
  });
}

// The handler lists are read without a lock while serving, so routes have to be complete before
// Start.
void GameServer::AddRoutes() {
  http_->Get("/health", [](const httplib::Request&, httplib::Response& res) { Send(res, ApiAnswer::Text("ok")); });
  http_->Get("/ready", [this](const httplib::Request&, httplib::Response& res) { Send(res, api_.Ready()); });
  http_->Get("/metrics", [this](const httplib::Request&, httplib::Response& res) {
    res.set_content(metrics_.Render(http_->counters(), api_.storeWatch().failures(), api_.writesLimited()),
                    "text/plain; version=0.0.4");
  });
  http_->Get("/verer/quellmark-ads.php", [this](const httplib::Request& req, httplib::Response& res) {
    bool repeated = false;
    auto bundle = QueryValue(req, "bundle", repeated);
    if (repeated || !bundle || !IsBundleId(*bundle)) return Send(res, ApiAnswer::Error(400, "bad bundle"));
    Send(res, ApiAnswer::Text(AdSettingsAnswer(config_.adSettings.For(*bundle))));
  });
  http_->Get("/verer/country-code.php", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, ApiAnswer::Text(config_.country.Answer(ClientOf(req, config_))));
  });
  http_->Get(std::string(kBoardPath) + "/top", [this](const httplib::Request& req, httplib::Response& res) {
    bool repeated = false;
    auto count = QueryValue(req, "count", repeated);
    Send(res, repeated ? ApiAnswer::Error(400, "repeated count") : api_.Top(req.matches[1], count));
  });
  http_->Get(std::string(kBoardPath) + "/entry", [this](const httplib::Request& req, httplib::Response& res) {
    bool repeated = false;
    auto name = QueryValue(req, "name", repeated);
    Send(res, repeated ? ApiAnswer::Error(400, "repeated name") : api_.Entry(req.matches[1], name));
  });
  http_->Get(std::string(kBoardPath) + "/count", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, api_.Count(req.matches[1]));
  });
  http_->Post(std::string(kBoardPath) + "/entries", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, api_.Submit(req.matches[1], HeaderValue(req, kPrivateCodeHeader), HeaderValue(req, "Authorization"),
                          req.body, ClientOf(req, config_)));
  });
  http_->Post(std::string(kBoardPath) + "/players", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, api_.Register(req.matches[1], HeaderValue(req, kPrivateCodeHeader), ClientOf(req, config_)));
  });
  AddAdminRoutes();
  pageRoutes_.AddTo(*http_);
}

void GameServer::AddAdminRoutes() {
  // The router has decoded the path: the name is the stored text, "/" included.
  http_->Delete(std::string(kBoardPath) + "/entries/(.+)", [this](const httplib::Request& req, httplib::Response& res) {
    Send(res, admin_.RemoveEntry(req.matches[1], req.matches[2], HeaderValue(req, "Authorization"), ClientOf(req, config_)));
  });
  // Both routes share one handler body. The flag is captured by value because the handler runs
  // long after the loop variable is gone.
  for (const bool ban : {true, false}) {
    http_->Post(std::string(kBoardPath) + "/players/([^/]+)/" + (ban ? "ban" : "unban"),
                [this, ban](const httplib::Request& req, httplib::Response& res) {
                  Send(res, admin_.SetBanned(req.matches[1], req.matches[2], ban, HeaderValue(req, "Authorization"),
                                             ClientOf(req, config_)));
                });
  }
}

int GameServer::Start(const std::string& address, int port) {
  const int bound = http_->Bind(address, port, startError_);
  // No thread exists yet, so after a failed bind Start may be called again, with another port for
  // example.
  if (bound <= 0) return -1;
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  const auto deadline = SteadyClock::now() + std::chrono::seconds(5);
  // The library's stop acts only on a running server, so returning after it runs lets a Stop
  // straight after Start take effect.
  while (!http_->is_running() && SteadyClock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return http_->is_running() ? bound : -1;
}

// Does nothing when no thread was started or a former call has joined it, so the destructor may
// follow an explicit Stop. The gate's threads are not started again, so a stopped server cannot be
// restarted.
void GameServer::Stop() {
  if (!thread_.joinable()) return;
  http_->stop();
  // Once the accepting thread has ended, no new connection can reach the gate while it closes
  // those waiting and its workers finish the queued requests.
  thread_.join();
  http_->StopGate();
}

}  // namespace sv::server
