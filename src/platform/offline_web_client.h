#pragma once
// The web client of a game told to stay offline: nothing goes out. Every request fails on the next
// Poll as an unreachable network would make it fail, so the game takes the same paths it takes
// without a network.
#include <memory>
#include <string>
#include <vector>

#include "platform/web.h"

namespace sv {

class OfflineWebClient final : public WebClient {
 public:
  static constexpr const char* kRefused = "offline: no request is sent";

  std::shared_ptr<WebRequest> Get(const std::string& url) override;
  std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body, const std::string& contentType,
                                   const WebHeaders& headers) override;
  void Poll() override;

 private:
  std::shared_ptr<WebRequest> Refuse(const std::string& url);

  std::vector<std::weak_ptr<WebRequest>> pending_;
};

}  // namespace sv
