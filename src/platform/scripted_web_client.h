#pragma once
// A web client answered by rules instead of the network, for tests and headless QA runs.
// A request whose URL starts with a rule's prefix completes on the next Poll with that rule's
// answer; the newest matching rule wins and rules stay in force (a "once" rule answers one request
// and is gone). A request no rule matches waits until one does, or fails at once when the client is
// offline.
#include <memory>
#include <string>
#include <vector>

#include "platform/web.h"

namespace sv {

class ScriptedWebClient : public WebClient {
 public:
  // The error an unmatched request gets while offline.
  static constexpr const char* kUnreachable = "network unreachable";

  // Requests starting with `prefix` succeed with body `text`.
  void Reply(const std::string& prefix, const std::string& text);
  // Requests starting with `prefix` fail with `error`.
  void Fail(const std::string& prefix, const std::string& error);
  // Requests starting with `prefix` get an HTTP error `status` (400 and up) with body `text`, as
  // a server that refuses them answers.
  void Refuse(const std::string& prefix, int status, const std::string& text);
  // As Refuse, for the next matching request only.
  void RefuseOnce(const std::string& prefix, int status, const std::string& text);
  // Keeps the headers of the posts from now on, for a test to check. Off unless asked for: header
  // values may be secrets.
  void RecordHeaders() { recordHeaders_ = true; }
  // While offline, requests no rule matches fail with kUnreachable instead of waiting.
  void SetOffline(bool offline) { offline_ = offline; }

  std::shared_ptr<WebRequest> Get(const std::string& url) override;
  // Answered by the same rules as a GET; the body is recorded, the headers only when asked for.
  std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body, const std::string& contentType,
                                   const WebHeaders& headers) override;
  void Poll() override;

  // Every URL requested so far (GET and POST), oldest first.
  const std::vector<std::string>& requestedUrls() const { return requestedUrls_; }
  // The body of every POST so far, oldest first.
  const std::vector<std::string>& postedBodies() const { return postedBodies_; }
  // The headers of every post since RecordHeaders, oldest first.
  const std::vector<WebHeaders>& postedHeaders() const { return postedHeaders_; }

 private:
  struct Rule {
    std::string prefix;
    WebResult answer;
    bool once = false;
  };

  std::vector<Rule>::iterator NewestRuleFor(const std::string& url);
  // Completes `request` if a rule or the offline state decides it.
  bool TryAnswer(WebRequest& request);

  std::vector<Rule> rules_;  // oldest first
  std::vector<std::weak_ptr<WebRequest>> pending_;
  std::vector<std::string> requestedUrls_;
  std::vector<std::string> postedBodies_;
  std::vector<WebHeaders> postedHeaders_;
  bool offline_ = false;
  bool recordHeaders_ = false;
};

}  // namespace sv
