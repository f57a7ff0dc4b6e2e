#include "platform/offline_web_client.h"

#include <utility>

namespace sv {

std::shared_ptr<WebRequest> OfflineWebClient::Get(const std::string& url) { return Refuse(url); }

std::shared_ptr<WebRequest> OfflineWebClient::Post(const std::string& url, const std::string&, const std::string&,
                                                   const WebHeaders&) {
  return Refuse(url);
}

std::shared_ptr<WebRequest> OfflineWebClient::Refuse(const std::string& url) {
  auto request = std::make_shared<WebRequest>(url);
  pending_.push_back(request);
  return request;
}

// Requests complete on the frame loop, never inside Get or Post, as with a real client.
void OfflineWebClient::Poll() {
  for (auto& weak : std::exchange(pending_, {}))
    if (auto request = weak.lock()) request->Complete({"", kRefused});
}

}  // namespace sv
