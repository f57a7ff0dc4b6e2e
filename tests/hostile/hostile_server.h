#pragma once
// A loopback server on a free port that misbehaves in one chosen way towards every client: it
// reads each request's head and then answers never, one byte a second, with 100 MB, with binary
// garbage, with a 500 or a redirect to itself, or with half an answer before closing. One thread
// serves every connection, so stopping it never waits on a client.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

namespace sv::test {

enum class Hostility {
  Silent,         // accepts, reads the request, never answers
  Drip,           // a valid answer, one byte a second
  Flood,          // 100 MB of answer with no announced length
  Garbage,        // binary noise instead of an HTTP answer, then close
  ServerError,    // 500 with a body that would be usable were it a success
  RedirectLoop,   // 302 back to the same address, for ever
  CloseMidAnswer,  // announces 100 bytes, sends a usable-looking beginning, closes
  Plain            // a 200 with the given body, whatever it holds
};

const char* NameOf(Hostility hostility);

class HostileServer {
 public:
  static constexpr size_t kFloodBytes = 100u << 20;

  // `usable` is the body the dripping, failing and half-sent answers carry (or begin with).
  HostileServer(Hostility hostility, std::string usable);
  ~HostileServer();
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;

  std::string Url(const std::string& path) const;
  int port() const { return port_; }
  int requests() const { return requests_; }    // request heads read
  size_t bytesSent() const { return bytesSent_; }  // answer bytes the kernel took

 private:
  struct Connection;
  void Serve();
  void Answer(Connection& connection);
  bool SendSome(Connection& connection);

  const Hostility hostility_;
  const std::string usable_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<int> requests_{0};
  std::atomic<size_t> bytesSent_{0};
  std::thread thread_;
};

}  // namespace sv::test
