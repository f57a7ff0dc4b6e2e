/*
 * Runs the web client against real HTTP servers on the loopback interface and checks its results,
 * size cap, timeouts and lifetime rules. Get and Post return a request at once; the transfer goes
 * on in the background and the request turns done only inside Poll, so most tests issue requests
 * and then loop with PollUntil. LocalServer answers on its own threads, and the state its handlers
 * change or wait on is either atomic or guarded by its mutex. Requests are shared pointers that
 * may outlive the client or be dropped before they finish.
 */
#include "platform/curl_web_client.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace sv {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// Short limits keep the failing cases quick, yet leave room for a loopback answer. The slow page
// waits up to 5 seconds, so it cannot beat the total limit.
constexpr auto kConnectTimeout = 300ms;
constexpr auto kTotalTimeout = 300ms;

// `bytes` compressed in the gzip format.
std::string Gzip(const std::string& bytes) {
  // The zeroed fields matter: deflateInit2 reads the allocator pointers, and null selects zlib's
  // own allocator.
  z_stream stream{};
  // 15 is the largest window, and adding 16 asks for a gzip header and trailer instead of the zlib
  // ones.
  EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound gives an upper limit for the packed size, so a single deflate call with Z_FINISH
  // can reach the end of the stream; a smaller buffer could stop it halfway.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

constexpr size_t kCap = kMaxWebAnswerBytes;
// 16 MiB of zeros: a few kilobytes packed, far past the cap unpacked.
const std::string& Bomb() {
  // Packed once, on first use. The initialization of a local static is thread-safe, which counts
  // here because a server thread calls this too.
  static const std::string packed = Gzip(std::string(16 << 20, '\0'));
  return packed;
}

// An HTTP server on a free loopback port with a few fixed pages. The slow page answers only
// when released, so stopping the server never waits on it. The endless page sends until the
// client goes away.
class LocalServer {
 public:
  LocalServer() {
    server_.Get("/cap", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kCap, 'c'), "text/plain");
    });
    server_.Get("/past-cap", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kCap + 1, 'p'), "text/plain");
    });
    server_.Get("/past-cap-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        const std::string chunk(4096, 'k');
        // No length is announced in this form, so the client must count the bytes as they arrive.
        // Ending past twice the cap keeps the page finite even for a client that reads on.
        if (offset > 2 * kCap) {
          sink.done();
          return true;
        }
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server_.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider(
          "application/octet-stream",
          [](size_t, httplib::DataSink& sink) {
            const std::string chunk(4096, 'e');
            // The write fails once the client has closed the connection, which ends the provider;
            // the callback after it then records that.
            return sink.write(chunk.data(), chunk.size());
          },
          [this](bool) { endlessEnded_ = true; });  // the client went away
    });
    server_.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
      // The header marks the body as packed, so the few bytes sent grow to 16 MiB only in a client
      // that unpacks them.
      res.set_header("Content-Encoding", "gzip");
      res.set_content(Bomb(), "application/octet-stream");
    });
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello from the table", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/hello");
    });
    // Echoes what a POST carried: its content type, the X-Code header and the body.
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + ";" + req.get_header_value("X-Code") + ";" + req.body,
                      "text/plain");
    });
    server_.Post("/moved", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("/echo");
    });
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Counted on entry, before the wait, so a test can tell that the request has reached the
      // server and is truly in flight.
      ++slowStarted_;
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, 5s, [this] { return stopping_; });
      res.set_content("too late", "text/plain");
    });
    // Binding comes first and on this thread, so port_ is set before the server thread exists and
    // Url never reads it half-way through a start.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LocalServer() { Stop(); }

  // Wakes the slow handlers before stopping the server; otherwise the join could wait for a
  // handler that sleeps for up to 5 seconds. It may run twice, as it does for stopped_, once by
  // the fixture and once by the destructor: joinable() is false after the first join.
  void Stop() {
    {
      // Without the lock the flag could change between a handler's check and its sleep, and the
      // notification would be lost.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int slowStarted() const { return slowStarted_; }
  bool endlessEnded() const { return endlessEnded_; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
  std::atomic<int> slowStarted_{0};
  std::atomic<bool> endlessEnded_{false};
};

// Waits until `done` holds or the deadline passes, running `eachTurn` between checks.
template <typename Done, typename Turn>
bool WaitUntil(Done done, Turn eachTurn, std::chrono::milliseconds deadline = 3s) {
  const auto end = SteadyClock::now() + deadline;
  while (SteadyClock::now() < end) {
    eachTurn();
    if (done()) return true;
    std::this_thread::sleep_for(2ms);
  }
  return false;
}

// Polls the client, as the frame loop would, until `done` holds.
template <typename Done>
bool PollUntil(WebClient& client, Done done) {
  return WaitUntil(done, [&client] { client.Poll(); });
}

bool ContainsNoCase(std::string text, std::string part) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  return lower(std::move(text)).find(lower(std::move(part))) != std::string::npos;
}

class CurlWebClientTest : public ::testing::Test {
 protected:
  // Starting and stopping the server yields a port that was free a moment ago and now has no
  // listener, so a connection is refused at once instead of timing out.
  CurlWebClientTest() { stopped_.Stop(); }

  LocalServer live_;
  LocalServer stopped_;  // its port refuses connections
  CurlWebClient client_{kConnectTimeout, kTotalTimeout};
};

TEST_F(CurlWebClientTest, RequestsCompleteThroughPollWithTextOrError) {
  struct Case {
    const char* name;
    std::string url;
    std::string text;
    std::string errorPart;  // "" means success
  };
  const std::vector<Case> cases = {
      {"page", live_.Url("/hello"), "hello from the table", ""},
      {"redirect followed", live_.Url("/moved"), "hello from the table", ""},
      {"not found keeps body", live_.Url("/missing"), "no such page", "HTTP 404"},
      {"total timeout", live_.Url("/slow"), "", "timeout"},
      {"connection refused", stopped_.Url("/hello"), "", "connect"},
      {"non-web scheme refused", "file:///etc/hostname", "", "protocol"},
  };
  std::vector<std::shared_ptr<WebRequest>> requests;
  // All requests are started before the first Poll, so they run side by side and the slow one
  // costs the group only its own timeout.
  for (const Case& c : cases) requests.push_back(client_.Get(c.url));

  ASSERT_TRUE(PollUntil(client_, [&] {
    return std::all_of(requests.begin(), requests.end(), [](auto& r) { return r->done(); });
  }));
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const WebResult& result = requests[i]->result();
    EXPECT_EQ(result.text, c.text) << c.name;
    if (c.errorPart.empty()) {
      EXPECT_EQ(result.error, "") << c.name;
    } else {
      EXPECT_TRUE(ContainsNoCase(result.error, c.errorPart)) << c.name << ": " << result.error;
    }
  }
}

TEST_F(CurlWebClientTest, AnAnswerPastTheCapIsAnErrorWhateverItsForm) {
  ASSERT_LT(Bomb().size(), kCap) << "the packed bomb itself must fit under the cap";
  struct Case {
    const char* name;
    std::string path;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"exactly the cap", "/cap", false},
      {"one byte past, length announced", "/past-cap", true},
      {"past the cap in chunks, no length", "/past-cap-chunked", true},
      {"small packed, huge unpacked", "/bomb", true},
      {"never ends", "/endless", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs alone so that its time is its own. An endless answer would also fail at the
    // timeout, so the error text and the time together show that the cap ended it.
    const auto before = SteadyClock::now();
    auto request = client_.Get(live_.Url(c.path));
    ASSERT_TRUE(PollUntil(client_, [&] { return request->done(); }));
    const WebResult& result = request->result();
    if (c.refused) {
      EXPECT_EQ(result.text, "");
      EXPECT_EQ(result.error, "answer larger than " + std::to_string(kCap) + " bytes");
      EXPECT_LT(SteadyClock::now() - before, kTotalTimeout) << "refused at the cap, not at the timeout";
    } else {
      EXPECT_EQ(result.error, "");
      EXPECT_EQ(result.text.size(), kCap);
    }
  }
  // Had the client kept the endless answer's connection open, the server would wait in a full send.
  EXPECT_TRUE(WaitUntil([&] { return live_.endlessEnded(); }, [] {}, 1s)) << "the connection was not dropped";
}

TEST_F(CurlWebClientTest, PostSendsBodyAndHeadersAndFollowsNoRedirect) {
  const WebHeaders headers{{"X-Code", "s3cret"}};
  auto echo = client_.Post(live_.Url("/echo"), R"({"a":1})", "application/json", headers);
  // Following the redirect would end at /echo, whose answer repeats the headers, so an empty text
  // shows that X-Code was not passed on. The redirect itself is not an error.
  auto moved = client_.Post(live_.Url("/moved"), "x", "text/plain", headers);
  auto refused = client_.Post(stopped_.Url("/echo"), "x", "text/plain", headers);
  ASSERT_TRUE(PollUntil(client_, [&] { return echo->done() && moved->done() && refused->done(); }));
  EXPECT_EQ(echo->result().text, R"(application/json;s3cret;{"a":1})");
  EXPECT_EQ(echo->result().error, "");
  EXPECT_EQ(moved->result().text, "") << "the redirect must not be followed with the headers";
  EXPECT_EQ(moved->result().error, "");
  EXPECT_TRUE(ContainsNoCase(refused->result().error, "connect")) << refused->result().error;
}

TEST_F(CurlWebClientTest, FinishedRequestWaitsForPoll) {
  auto request = client_.Get(live_.Url("/hello"));
  // No Poll runs during the sleep, so the transfer may finish but its result cannot be handed over
  // yet.
  std::this_thread::sleep_for(100ms);  // ample time for a loopback fetch
  EXPECT_FALSE(request->done()) << "completion must happen only inside Poll";
  ASSERT_TRUE(PollUntil(client_, [&] { return request->done(); }));
  EXPECT_EQ(request->result().text, "hello from the table");
}

TEST_F(CurlWebClientTest, GetReturnsAtOnceAndSlowRequestDoesNotHoldUpOthers) {
  const auto before = SteadyClock::now();
  auto slow = client_.Get(live_.Url("/slow"));
  auto fast = client_.Get(live_.Url("/hello"));
  EXPECT_LT(SteadyClock::now() - before, 50ms) << "Get must not wait on the network";

  ASSERT_TRUE(PollUntil(client_, [&] { return fast->done(); }));
  EXPECT_FALSE(slow->done()) << "the slow page cannot have finished before its timeout";
  ASSERT_TRUE(PollUntil(client_, [&] { return slow->done(); }));
  EXPECT_GE(SteadyClock::now() - before, kTotalTimeout - 20ms);
}

TEST_F(CurlWebClientTest, DestroyingClientWithRequestInFlightIsPromptAndLeavesItPending) {
  // With a total timeout of 5 seconds, a destructor that waited for the transfer would miss the
  // 200 ms limit by far.
  auto client = std::make_unique<CurlWebClient>(kConnectTimeout, 5s);
  auto request = client->Get(live_.Url("/slow"));
  ASSERT_TRUE(WaitUntil([&] { return live_.slowStarted() == 1; }, [] {}));

  const auto before = SteadyClock::now();
  client.reset();
  EXPECT_LT(SteadyClock::now() - before, 200ms);
  EXPECT_FALSE(request->done());
}

TEST_F(CurlWebClientTest, AbandonedRequestsAreDroppedSafely) {
  client_.Get(live_.Url("/hello"));  // dropped at once, possibly before it starts
  {
    auto inFlight = client_.Get(live_.Url("/slow"));
    ASSERT_TRUE(WaitUntil([&] { return live_.slowStarted() == 1; }, [] {}));
  }
  auto kept = client_.Get(live_.Url("/hello"));
  ASSERT_TRUE(PollUntil(client_, [&] { return kept->done(); }));
  EXPECT_EQ(kept->result().error, "");
  // Waits out the dropped request's timeout so that its outcome, if there is one, is ready for the
  // Poll that follows.
  std::this_thread::sleep_for(kTotalTimeout);
  client_.Poll();  // results of dropped requests, if any, are discarded
}

}  // namespace
}  // namespace sv
