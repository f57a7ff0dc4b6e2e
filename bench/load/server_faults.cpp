// starvault-faults: starvault-server under faults, on loopback.
//
//   starvault-faults submit --port P [--clients N] [--seconds S]
//     Submits unique names as fast as answers come, through whatever happens to the server meanwhile
//     (scripts/server-kill-test.sh kills it with SIGKILL and starts it again on the same port); a
//     failed request is retried on a new connection. At the end it waits for the server to answer
//     and looks up every acknowledged submit: each must be on the board with its score.
//
//   starvault-faults flood --port P [--slow N] [--kind K] [--clients C] [--seconds S] [--slow-from ADDRESS]
//     Measures C clients reading the top of the board for S seconds, first alone and then while N
//     slow clients (from ADDRESS, 127.0.0.2 by default) each start a request and go on with it one
//     byte every half second, never finishing it. K is the kind of slow client: "head" (a head that
//     never ends), "body" (a body short of its Content-Length), "chunk" (a chunked body) or
//     "bighead" (a head past the server's limit). Meanwhile /health is asked every 50 ms. Fails
//     when the flood keeps the clients from being served (an error, or a read that waited longer
//     than a second) or /health took 100 ms or more to answer.
//
// The private code for submits is read from STARVAULT_LEADERBOARD_PRIVATE_CODE.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* kBoardPath = "/leaderboard/v1/5f3a9c0e7b2d4a61c8e09f17/";

struct Target {
  int port = 0;
  std::string code;
  std::string authorization;  // "Bearer TOKEN" of the player the submit run registers
  std::unique_ptr<httplib::Client> Connect() const {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_connection_timeout(1, 0);
    client->set_read_timeout(5, 0);
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);  // a submit's body goes out at once, not after the head's ACK
    return client;
  }
};

// --- Submits through kills --------------------------------------------------------------------------

struct Acknowledged {
  std::string name;
  int score;
};

// Names unique to this run, within the 20 characters a name may have: "k", the run, client, count.
std::string RunTag() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return "k" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count() % 1000000);
}

void SubmitUntil(const Target& target, const std::string& tag, int client, Clock::time_point end,
                 std::vector<Acknowledged>& acked, int64_t& failed) {
  auto c = target.Connect();
  const httplib::Headers headers{{"X-Private-Code", target.code}, {"Authorization", target.authorization}};
  for (int i = 0; Clock::now() < end; ++i) {
    const Acknowledged entry{tag + "-" + std::to_string(client) + "-" + std::to_string(i), (client * 7919 + i) % 1000003};
    const std::string body = "{\"name\":\"" + entry.name + "\",\"score\":" + std::to_string(entry.score) + "}";
    auto res = c->Post((std::string(kBoardPath) + "entries").c_str(), headers, body, "application/json");
    if (res && res->status == 200) {
      acked.push_back(entry);
      continue;
    }
    ++failed;  // the server is gone or refused: try again shortly, on a new connection
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    c = target.Connect();
  }
}

bool AwaitServer(const Target& target, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    auto res = target.Connect()->Get("/health");
    if (res && res->status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Registers the run's player: every submit goes under its token. False when the server refuses.
bool RegisterPlayer(Target& target) {
  auto res = target.Connect()->Post((std::string(kBoardPath) + "players").c_str(), {{"X-Private-Code", target.code}}, "",
                                    "application/json");
  if (!res || res->status != 201) return false;
  const size_t key = res->body.find("\"token\":\"");
  if (key == std::string::npos) return false;
  target.authorization = "Bearer " + res->body.substr(key + 9, 64);
  return true;
}

int RunSubmit(Target& target, int clients, double seconds) {
  if (!RegisterPlayer(target)) {
    std::fprintf(stderr, "cannot register a player (is the private code set?)\n");
    return 1;
  }
  const std::string tag = RunTag();
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
  std::vector<std::vector<Acknowledged>> acked(static_cast<size_t>(clients));
  std::vector<int64_t> failed(static_cast<size_t>(clients), 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i)
    threads.emplace_back(SubmitUntil, std::cref(target), std::cref(tag), i, end, std::ref(acked[i]), std::ref(failed[i]));
  for (auto& t : threads) t.join();
  if (!AwaitServer(target, std::chrono::seconds(10))) {
    std::fprintf(stderr, "the server does not answer after the run\n");
    return 1;
  }
  size_t total = 0, missing = 0;
  int64_t failures = 0;
  auto c = target.Connect();
  for (size_t i = 0; i < acked.size(); ++i) {
    failures += failed[i];
    for (const Acknowledged& a : acked[i]) {
      ++total;
      auto res = c->Get((std::string(kBoardPath) + "entry?name=" + a.name).c_str());
      if (!res || res->status != 200 || res->body.find("\"score\":" + std::to_string(a.score) + ",") == std::string::npos) {
        if (missing++ < 10) std::printf("MISSING %s (score %d)\n", a.name.c_str(), a.score);
      }
    }
  }
  std::printf("acknowledged submits: %zu, failed requests (server away): %lld, acknowledged but not on the board: %zu\n",
              total, static_cast<long long>(failures), missing);
  return missing == 0 && total > 0 ? 0 : 1;
}

// --- Slow-client flood ------------------------------------------------------------------------------

struct Served {
  size_t requests = 0;
  int64_t errors = 0;
  double p50 = 0, p99 = 0, worst = 0;
};

Served ReadTop(const Target& target, int clients, double seconds) {
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
  std::mutex mutex;
  std::vector<double> latencies;
  std::atomic<int64_t> errors{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&] {
      auto c = target.Connect();
      std::vector<double> mine;
      while (Clock::now() < end) {
        const auto start = Clock::now();
        auto res = c->Get((std::string(kBoardPath) + "top?count=18").c_str());
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!res || res->status != 200) {
          ++errors;
          c = target.Connect();
        }
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  }
  for (auto& t : threads) t.join();
  std::sort(latencies.begin(), latencies.end());
  Served s;
  s.requests = latencies.size();
  s.errors = errors;
  if (!latencies.empty()) {
    s.p50 = latencies[latencies.size() / 2];
    s.p99 = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
    s.worst = latencies.back();
  }
  return s;
}

// How a slow client starts its request, and the byte it then sends now and again.
struct SlowKind {
  std::string start;
  char drip;
};

std::optional<SlowKind> KindNamed(const std::string& name) {
  const std::string entries = std::string("POST ") + kBoardPath + "entries HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (name == "head") return SlowKind{"GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", 'z'};
  if (name == "body") return SlowKind{entries + "Content-Length: 1000\r\n\r\n{", ' '};
  if (name == "chunk") return SlowKind{entries + "Transfer-Encoding: chunked\r\n\r\n1\r\n{\r\n", '1'};
  if (name == "bighead") return SlowKind{"GET /health HTTP/1.1\r\nX-Big: " + std::string(16 * 1024 + 1, 'a'), 'a'};
  return std::nullopt;
}

// Slow clients: each connects from `from`, starts a request and goes on with it a byte at a time.
class SlowFlood {
 public:
  SlowFlood(const Target& target, int count, const std::string& from, SlowKind kind) : kind_(std::move(kind)) {
    for (int i = 0; i < count; ++i) {
      const int fd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in local{};
      local.sin_family = AF_INET;
      inet_pton(AF_INET, from.c_str(), &local.sin_addr);
      bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
      sockaddr_in server{};
      server.sin_family = AF_INET;
      server.sin_port = htons(static_cast<uint16_t>(target.port));
      inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
      if (connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
        send(fd, kind_.start.data(), kind_.start.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        sockets_.push_back(fd);
      } else {
        close(fd);
      }
    }
    thread_ = std::thread([this] { Drip(); });
  }
  ~SlowFlood() {
    stop_ = true;
    thread_.join();
    for (int fd : sockets_) close(fd);
  }
  size_t connected() const { return sockets_.size(); }

 private:
  void Drip() {
    while (!stop_) {
      for (int fd : sockets_) send(fd, &kind_.drip, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      for (int i = 0; i < 10 && !stop_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  SlowKind kind_;
  std::vector<int> sockets_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

void Print(const char* phase, const Served& s, double seconds) {
  std::printf("%-22s requests=%zu (%.0f/s) errors=%lld p50=%.2fms p99=%.2fms worst=%.1fms\n", phase, s.requests,
              static_cast<double>(s.requests) / seconds, static_cast<long long>(s.errors), s.p50, s.p99, s.worst);
}

// Asks /health every 50 ms on a connection of its own until stopped; keeps the slowest answer.
class HealthProbe {
 public:
  explicit HealthProbe(const Target& target) : thread_([this, &target] { Run(target); }) {}
  ~HealthProbe() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  int asked() const { return asked_; }
  int failed() const { return failed_; }
  double worstMs() const { return worst_; }

 private:
  void Run(const Target& target) {
    auto c = target.Connect();
    while (!stop_) {
      const auto start = Clock::now();
      auto res = c->Get("/health");
      worst_ = std::max(worst_, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      ++asked_;
      if (!res || res->status != 200) {
        ++failed_;
        c = target.Connect();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  std::atomic<bool> stop_{false};
  int asked_ = 0, failed_ = 0;
  double worst_ = 0;
  std::thread thread_;
};

int RunFlood(const Target& target, int slow, int clients, double seconds, const std::string& from,
             const SlowKind& kind) {
  const Served alone = ReadTop(target, clients, seconds);
  Print("alone", alone, seconds);
  SlowFlood flood(target, slow, from, kind);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the slow clients take their places
  HealthProbe health(target);
  const Served flooded = ReadTop(target, clients, seconds);
  health.Stop();
  Print(("with " + std::to_string(flood.connected()) + " slow clients").c_str(), flooded, seconds);
  std::printf("/health asked %d times: %d failed, slowest %.1fms\n", health.asked(), health.failed(), health.worstMs());
  const bool served = flooded.errors == 0 && flooded.requests > 0 && flooded.worst < 1000;
  const bool healthy = health.asked() > 0 && health.failed() == 0 && health.worstMs() < 100;
  std::printf("clients %s served during the flood; /health %s within 100 ms\n", served ? "were" : "were NOT",
              healthy ? "answered" : "did NOT answer");
  return served && healthy ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("starvault-server under faults, on loopback", "starvault-faults");
  app.require_subcommand(1);
  Target target;
  int clients = 8, slow = 64;
  double seconds = 5;
  std::string from = "127.0.0.2";
  CLI::App* submit = app.add_subcommand("submit", "submits through kills, then checks every acknowledged one");
  CLI::App* flood = app.add_subcommand("flood", "clients served alone and during a slow-client flood");
  for (CLI::App* sub : {submit, flood}) {
    sub->add_option("--port", target.port, "the server's port on 127.0.0.1")->required()->check(CLI::Range(1, 65535));
    sub->add_option("--clients", clients, "concurrent clients")->check(CLI::Range(1, 256));
    sub->add_option("--seconds", seconds, "how long to run")->check(CLI::Range(0.1, 120.0));
  }
  flood->add_option("--slow", slow, "slow clients")->check(CLI::Range(1, 10000));
  flood->add_option("--slow-from", from, "the slow clients' loopback address");
  std::string kindName = "head";
  flood->add_option("--kind", kindName, "slow clients: head, body, chunk or bighead")
      ->check(CLI::IsMember({"head", "body", "chunk", "bighead"}));
  CLI11_PARSE(app, argc, argv);
  if (const char* code = std::getenv("STARVAULT_LEADERBOARD_PRIVATE_CODE")) target.code = code;
  if (submit->parsed()) return RunSubmit(target, clients, seconds);
  return RunFlood(target, slow, clients, seconds, from, *KindNamed(kindName));
}
