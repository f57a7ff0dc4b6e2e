// starvault-load: bounded, loopback-only load on a running starvault-server. Many client threads,
// each on its own kept-alive connection, send rank lookups, top-18 reads or submits for a fixed
// time; the tool prints throughput and p50/p99 latency, and after submits checks that every
// acknowledged submit is on the board (the board's count grew by exactly that many, and each
// acknowledged name is found with its score).
//
//   starvault-load --port P [--port P2 ...] --mode lookup|top|submit [--clients N] [--seconds S]
//                  [--board CODE] [--prefill N] [--rate R]
// The private code for submits is read from STARVAULT_LEADERBOARD_PRIVATE_CODE.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

namespace {

using Clock = std::chrono::steady_clock;

// These limits are enforced by the option ranges in main, before any thread starts.
constexpr int kMaxClients = 256;
constexpr double kMaxSeconds = 60;
constexpr int kMaxPrefill = 200'000;

struct Options {
  std::vector<int> ports;
  std::string mode = "lookup";
  int clients = 16;
  double seconds = 5;
  std::string board = "5f3a9c0e7b2d4a61c8e09f17";
  int prefill = 10'000;
  double rate = 0;  // requests per second over all clients; 0 sends as fast as answers come
  std::string code;
  std::string authorization;  // "Bearer TOKEN" of the player this run registers
  std::string run;  // tags this run's submitted names, so that runs on one board never collide
};

// Each client thread fills its own instance, so no lock is needed; Run reads them only after
// joining all threads.
struct ClientResult {
  std::vector<double> latenciesMs;
  int64_t errors = 0;
  // Stays empty outside submit mode, since other requests carry no name to record.
  std::vector<std::pair<std::string, int>> acknowledged;
};

// A kept-alive connection to 127.0.0.1:port. Without TCP_NODELAY a POST's body waits for the
// ACK of its headers (Nagle against delayed ACK), which adds some 40 ms to every submit.
std::unique_ptr<httplib::Client> Connect(int port) {
  auto c = std::make_unique<httplib::Client>("127.0.0.1", port);
  c->set_keep_alive(true);
  c->set_tcp_nodelay(true);
  return c;
}

std::string Path(const Options& o, const std::string& tail) { return "/leaderboard/v1/" + o.board + "/" + tail; }

// Registers the run's player: every submit goes under its token. False when the server refuses.
bool RegisterPlayer(Options& o) {
  auto c = Connect(o.ports[0]);
  auto res = c->Post(Path(o, "players").c_str(), {{"X-Private-Code", o.code}}, "", "application/json");
  if (!res || res->status != 201) return false;
  const std::string& body = res->body;
  const size_t key = body.find("\"token\":\"");
  if (key == std::string::npos) return false;
  o.authorization = "Bearer " + body.substr(key + 9, 64);
  return true;
}

httplib::Result Submit(httplib::Client& c, const Options& o, const std::string& name, int score) {
  const httplib::Headers headers{{"X-Private-Code", o.code}, {"Authorization", o.authorization}};
  return c.Post(Path(o, "entries").c_str(), headers,
                "{\"name\":\"" + name + "\",\"score\":" + std::to_string(score) + "}", "application/json");
}

int64_t BoardCount(const Options& o) {
  auto c = Connect(o.ports[0]);
  auto res = c->Get(Path(o, "count").c_str());
  if (!res || res->status != 200) return -1;
  const size_t colon = res->body.find(':');
  return colon == std::string::npos ? -1 : std::atoll(res->body.c_str() + colon + 1);
}

// Fills the board with `prefill` names ("fill-N") so that lookups have somewhere to look.
bool Prefill(const Options& o) {
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      auto c = Connect(o.ports[0]);
      for (int i = next++; i < o.prefill && !failed; i = next++) {
        auto res = Submit(*c, o, "fill-" + std::to_string(i), (i * 7919) % 1'000'000);
        if (!res || res->status != 200) failed = true;
      }
    });
  }
  for (auto& t : threads) t.join();
  return !failed;
}

std::string LookupPath(const Options& o, std::mt19937& random) {
  return Path(o, "entry?name=fill-" + std::to_string(random() % static_cast<unsigned>(std::max(1, o.prefill))));
}

// "l" and the run's start in base 36: names stay within the 20 characters a name may have.
std::string RunTag() {
  auto t = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch()).count());
  std::string tag;
  for (int i = 0; i < 7; ++i, t /= 36) tag.insert(tag.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[t % 36]);
  return "l" + tag;
}

// With a rate, each client sends on a fixed schedule and a request's latency counts from when it
// was due, so that a slow answer also charges the requests it held back.
void RunClient(const Options& o, int index, Clock::time_point end, ClientResult& out) {
  auto c = Connect(o.ports[static_cast<size_t>(index) % o.ports.size()]);
  std::mt19937 random(static_cast<unsigned>(index) * 2654435761u);
  const auto interval = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(o.rate > 0 ? o.clients / o.rate : 0));
  auto due = Clock::now() + interval * index / std::max(1, o.clients);
  for (int i = 0; Clock::now() < end; ++i) {
    if (o.rate > 0) {
      std::this_thread::sleep_until(due);
    } else {
      due = Clock::now();
    }
    const auto start = due;
    due += interval;
    std::string name;
    int score = 0;
    if (o.mode == "submit") {
      name = o.run + "-" + std::to_string(index) + "-" + std::to_string(i);
      score = static_cast<int>(random() % 2'000'000);
    }
    // httplib::Result has no empty state, so each request makes its own.
    const httplib::Result res = o.mode == "lookup" ? c->Get(LookupPath(o, random))
                                : o.mode == "top"  ? c->Get(Path(o, "top?count=18"))
                                                   : Submit(*c, o, name, score);
    out.latenciesMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!res || res->status != 200) {
      ++out.errors;
    } else if (!name.empty()) {
      out.acknowledged.emplace_back(std::move(name), score);
    }
  }
}

// Needs ascending input and picks an element without interpolating: 250 samples at 0.99 give
// 247.5, hence index 247. The cap keeps p = 1 inside the vector.
double Percentile(std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())))];
}

// Every acknowledged submit must be on the board with its score.
bool CheckAcknowledged(const Options& o, const std::vector<std::pair<std::string, int>>& acked, int64_t before) {
  const int64_t after = BoardCount(o);
  bool ok = after - before == static_cast<int64_t>(acked.size());
  std::printf("acknowledged submits: %zu, board grew by %lld: %s\n", acked.size(),
              static_cast<long long>(after - before), ok ? "match" : "MISMATCH");
  auto c = Connect(o.ports[0]);
  size_t missing = 0;
  for (const auto& [name, score] : acked) {
    auto res = c->Get(Path(o, "entry?name=" + name).c_str());
    if (!res || res->body.find("\"score\":" + std::to_string(score) + ",") == std::string::npos) ++missing;
  }
  std::printf("acknowledged submits looked up: %zu missing\n", missing);
  return ok && missing == 0;
}

int Run(const Options& o) {
  // Only lookups need known names, and a board that already holds enough entries is left as it is.
  if (o.mode != "top" && o.mode != "submit" && BoardCount(o) < o.prefill && !Prefill(o)) {
    std::fprintf(stderr, "prefill failed (is the private code set and the write limit raised?)\n");
    return 1;
  }
  const int64_t before = BoardCount(o);
  // Sized in full before the threads start, because each keeps a reference to its element and
  // growth would move them.
  std::vector<ClientResult> results(static_cast<size_t>(o.clients));
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
  for (int i = 0; i < o.clients; ++i) threads.emplace_back(RunClient, std::cref(o), i, end, std::ref(results[i]));
  for (auto& t : threads) t.join();
  // Throughput uses the measured time, which includes the last requests finishing after the
  // deadline.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  std::vector<double> all;
  int64_t errors = 0;
  std::vector<std::pair<std::string, int>> acked;
  for (auto& r : results) {
    all.insert(all.end(), r.latenciesMs.begin(), r.latenciesMs.end());
    errors += r.errors;
    acked.insert(acked.end(), r.acknowledged.begin(), r.acknowledged.end());
  }
  std::sort(all.begin(), all.end());
  std::printf("%-7s servers=%zu clients=%d requests=%zu errors=%lld throughput=%.0f/s p50=%.3fms p99=%.3fms\n",
              o.mode.c_str(), o.ports.size(), o.clients, all.size(), static_cast<long long>(errors),
              static_cast<double>(all.size()) / elapsed, Percentile(all, 0.50), Percentile(all, 0.99));
  if (o.mode == "submit" && !CheckAcknowledged(o, acked, before)) return 1;
  // Any failed request makes the exit code nonzero, as does a failed prefill or board check.
  return errors ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app("Bounded loopback load on starvault-server", "starvault-load");
  app.add_option("--port", o.ports, "port of a server on 127.0.0.1 (repeat for several servers)")->required()
      ->check(CLI::Range(1, 65535));
  app.add_option("--mode", o.mode, "lookup, top or submit")->check(CLI::IsMember({"lookup", "top", "submit"}));
  app.add_option("--clients", o.clients, "concurrent clients")->check(CLI::Range(1, kMaxClients));
  app.add_option("--seconds", o.seconds, "how long to run")->check(CLI::Range(0.1, kMaxSeconds));
  app.add_option("--board", o.board, "the board's public code");
  app.add_option("--rate", o.rate, "requests per second over all clients (0: as fast as possible)")
      ->check(CLI::Range(0.0, 1e6));
  app.add_option("--prefill", o.prefill, "names on the board before lookups")->check(CLI::Range(0, kMaxPrefill));
  CLI11_PARSE(app, argc, argv);
  if (const char* code = std::getenv("STARVAULT_LEADERBOARD_PRIVATE_CODE")) o.code = code;
  if (o.mode != "top" && !RegisterPlayer(o)) {
    std::fprintf(stderr, "cannot register a player (is the private code set and the server up?)\n");
    return 1;
  }
  o.run = RunTag();
  return Run(o);
}
