#pragma once
// Headless Chromium driven over its DevTools pipe (--remote-debugging-pipe: commands go in on the
// browser's fd 3, answers and events come out of its fd 4, each a JSON text ended by a NUL byte),
// so that a test can act on a page as a player would — type, press — without a websocket client.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sv::server::testing {

class DevToolsBrowser {
 public:
  DevToolsBrowser(const std::filesystem::path& chromium, const std::filesystem::path& work);
  ~DevToolsBrowser();
  DevToolsBrowser(const DevToolsBrowser&) = delete;
  DevToolsBrowser& operator=(const DevToolsBrowser&) = delete;

  bool running() const { return pid_ > 0; }
  // Sends `method` (to the page of `session`, or to the browser) and waits for its answer: the
  // result, or {"error": ...} when the browser refused it or did not answer in time.
  nlohmann::json Call(const std::string& method, const nlohmann::json& params, const std::string& session = "");
  // Opens `url` in a new page; returns its session ("" when it could not).
  std::string OpenPage(const std::string& url);
  // The value of a script expression in the page (promises awaited); null when it threw.
  nlohmann::json Evaluate(const std::string& session, const std::string& expression);
  // Evaluates `condition` until it is true or `timeout` passes; whether it became true.
  bool WaitFor(const std::string& session, const std::string& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));

 private:
  bool Send(const nlohmann::json& message);
  // The next whole message, or nothing by `deadline`.
  std::optional<nlohmann::json> Receive(std::chrono::steady_clock::time_point deadline);

  pid_t pid_ = -1;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
  int nextId_ = 1;
  std::string pending_;  // bytes read past the last whole message
};

}  // namespace sv::server::testing
