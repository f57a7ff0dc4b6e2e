#pragma once
// The real web client: GET and POST requests over libcurl on one background worker thread.
// Transfers run concurrently on that worker (libcurl's multi interface); finished results wait
// in a locked list until the frame loop's Poll completes their requests.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/web.h"

namespace sv {

// Settings, country and leaderboard answers are a few kilobytes; nothing the game asks for is larger.
inline constexpr size_t kMaxWebAnswerBytes = 256 * 1024;

class CurlWebClient : public WebClient {
 public:
  // `connectTimeout` bounds connecting (DNS, TCP, TLS); `totalTimeout` bounds the whole transfer.
  // An answer longer than `maxAnswerBytes` once decoded ends the transfer at once with an error.
  // `caFile` (PEM) replaces the system's certificate authorities for https, for a backend whose
  // certificate comes from an authority of its own; empty: the system's.
  explicit CurlWebClient(std::chrono::milliseconds connectTimeout = std::chrono::seconds(5),
                         std::chrono::milliseconds totalTimeout = std::chrono::seconds(10),
                         size_t maxAnswerBytes = kMaxWebAnswerBytes, std::string caFile = "");
  // Aborts transfers still running and joins the worker; their requests never complete.
  ~CurlWebClient() override;
  CurlWebClient(const CurlWebClient&) = delete;
  CurlWebClient& operator=(const CurlWebClient&) = delete;

  // Queues the GET and wakes the worker; never waits on the network.
  std::shared_ptr<WebRequest> Get(const std::string& url) override;
  std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body, const std::string& contentType,
                                   const WebHeaders& headers) override;
  // Completes every request whose transfer has finished. Frame loop only.
  void Poll() override;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace sv
