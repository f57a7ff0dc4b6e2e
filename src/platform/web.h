#pragma once
// Web GET and POST requests. A request runs in the background and completes on the frame loop: the
// engine polls the client every frame, and a timed sequence awaiting the request resumes then.
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sv {

// Extra request headers (name, value). Their values may be secrets: nothing logs them, and only a
// test's scripted client keeps them, when asked to.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebResult {
  std::string text;   // response body, also kept with an HTTP error status ("" if none arrived)
  std::string error;  // "" on success, else a readable reason
  int status = 0;     // the HTTP status of an answer that arrived, 0 when none did
};

// One request in flight. `done` turns true on the frame loop (in Poll), never on another thread.
class WebRequest {
 public:
  explicit WebRequest(std::string url) : url_(std::move(url)) {}
  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  const WebResult& result() const { return result_; }
  // Called on the frame loop by the client that owns the request.
  void Complete(WebResult result) {
    result_ = std::move(result);
    done_ = true;
  }

 private:
  std::string url_;
  WebResult result_;
  bool done_ = false;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  // Starts a GET; never blocks.
  virtual std::shared_ptr<WebRequest> Get(const std::string& url) = 0;
  // Starts a POST of `body` (of type `contentType`) with `headers`; never blocks. Redirects are
  // not followed, so the headers reach only the host named in `url`.
  virtual std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                           const std::string& contentType, const WebHeaders& headers) = 0;
  // Called once per frame on the frame loop: completes finished requests.
  virtual void Poll() = 0;
};

// Whether the network is reachable (the "connected" test of the popups).
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace sv
