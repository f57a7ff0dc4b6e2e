/*
 * Answers web requests from a list of rules. Get and Post only queue a request; Poll later tries
 * each one still alive, first against the newest matching rule, then against the offline state,
 * and requeues what neither decides. A rule may thus be added before or after the request it
 * answers.
 */
#include "platform/scripted_web_client.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace sv {

void ScriptedWebClient::Reply(const std::string& prefix, const std::string& text) {
  rules_.push_back({prefix, {text, "", 200}});
}

void ScriptedWebClient::Fail(const std::string& prefix, const std::string& error) {
  rules_.push_back({prefix, {"", error}});
}

void ScriptedWebClient::Refuse(const std::string& prefix, int status, const std::string& text) {
  // The body is kept beside the error, so a 404 carries the text, "HTTP 404" and the status 404.
  rules_.push_back({prefix, {text, "HTTP " + std::to_string(status), status}});
}

void ScriptedWebClient::RefuseOnce(const std::string& prefix, int status, const std::string& text) {
  Refuse(prefix, status, text);
  rules_.back().once = true;
}

std::shared_ptr<WebRequest> ScriptedWebClient::Get(const std::string& url) {
  auto request = std::make_shared<WebRequest>(url);
  requestedUrls_.push_back(url);
  pending_.push_back(request);
  return request;
}

std::shared_ptr<WebRequest> ScriptedWebClient::Post(const std::string& url, const std::string& body,
                                                    const std::string&, const WebHeaders& headers) {
  postedBodies_.push_back(body);
  if (recordHeaders_) postedHeaders_.push_back(headers);
  return Get(url);
}

void ScriptedWebClient::Poll() {
  std::vector<std::weak_ptr<WebRequest>> waiting = std::exchange(pending_, {});
  for (auto& weak : waiting) {
    auto request = weak.lock();  // null when the game abandoned it
    if (request && !TryAnswer(*request)) pending_.push_back(std::move(weak));
  }
}

bool ScriptedWebClient::TryAnswer(WebRequest& request) {
  if (const auto rule = NewestRuleFor(request.url()); rule != rules_.end()) {
    request.Complete(rule->answer);
    // Erased only after Complete, because the answer is read from the rule itself.
    if (rule->once) rules_.erase(rule);
    return true;
  }
  if (offline_) {
    request.Complete({"", kUnreachable});
    return true;
  }
  return false;
}

std::vector<ScriptedWebClient::Rule>::iterator ScriptedWebClient::NewestRuleFor(const std::string& url) {
  auto newest = std::find_if(rules_.rbegin(), rules_.rend(),
                             [&url](const Rule& rule) { return url.starts_with(rule.prefix); });
  // A reverse iterator's base() lies one past its element: for a match at index 1 it points to
  // index 2, and prev steps back to 1, giving the forward iterator that erase needs.
  return newest == rules_.rend() ? rules_.end() : std::prev(newest.base());
}

}  // namespace sv
