#pragma once
// One answer of the server: a status code, a content type and a body. Errors are a status with
// {"error": "REASON"}.
#include <string>

#include <nlohmann/json.hpp>

namespace sv::server {

struct ApiAnswer {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;

  static ApiAnswer Text(std::string body) { return {200, "text/plain", std::move(body)}; }
  static ApiAnswer Json(std::string body) { return {200, "application/json", std::move(body)}; }
  static ApiAnswer Error(int status, const std::string& why) {
    return {status, "application/json", nlohmann::json{{"error", why}}.dump()};
  }
};

}  // namespace sv::server
