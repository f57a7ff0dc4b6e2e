/*
 * Starts the browser with two pipes and turns its stream of NUL-ended messages into blocking
 * calls. Call writes one numbered message through Send, then takes messages from Receive until the
 * one with its number arrives. OpenPage, Evaluate and WaitFor are built on Call. Events and
 * answers to other calls are dropped on the way, so one call must finish before the next begins.
 */
#include "devtools_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "headless_chromium.h"

extern char** environ;

namespace sv::server::testing {
namespace {

using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

// Moves a descriptor above the ones the browser's pipe takes (3 and 4), so that placing one end
// cannot overwrite the other.
int Above4(int fd) {
  // Close-on-exec keeps these originals out of the browser; it gets just the copies made at 3 and
  // 4, which do not carry the flag.
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  close(fd);
  return moved;
}

}  // namespace

DevToolsBrowser::DevToolsBrowser(const std::filesystem::path& chromium, const std::filesystem::path& work) {
  std::filesystem::create_directories(work);
  int commands[2];
  int answers[2];
  // Returning here leaves pid_ at -1, so running() is false and Call answers with an error.
  if (pipe(commands) != 0 || pipe(answers) != 0) return;
  for (int* end : {&commands[0], &commands[1], &answers[0], &answers[1]}) *end = Above4(*end);
  std::vector<std::string> args = HeadlessChromiumArgs(chromium, work);
  args.push_back("--remote-debugging-pipe");
  args.push_back("about:blank");
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string log = (work / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
  posix_spawn_file_actions_adddup2(&actions, answers[1], 4);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 gives the browser a process group of its own, numbered by its pid, so the destructor
  // can kill its helper processes with it and not the test.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  if (posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The browser has its own copies of these ends. Were answers[1] kept open here, Receive would
  // never see the end of the stream after the browser exits.
  close(commands[0]);
  close(answers[1]);
  toBrowser_ = commands[1];
  fromBrowser_ = answers[0];
}

DevToolsBrowser::~DevToolsBrowser() {
  if (pid_ > 0) {
    Send({{"id", nextId_++}, {"method", "Browser.close"}});
    const auto deadline = SteadyClock::now() + std::chrono::seconds(5);
    int status = 0;
    // waitpid returns 0 while the browser still runs, so this gives it up to five seconds to close
    // by itself.
    while (waitpid(pid_, &status, WNOHANG) == 0 && SteadyClock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The negative pid addresses the whole group, catching helpers that outlive the main process.
    kill(-pid_, SIGKILL);
    waitpid(pid_, &status, WNOHANG);
  }
  if (toBrowser_ >= 0) close(toBrowser_);
  if (fromBrowser_ >= 0) close(fromBrowser_);
}

bool DevToolsBrowser::Send(const json& message) {
  // JSON escapes control characters inside strings, so the only NUL byte is the one that ends the
  // message.
  const std::string text = message.dump() + '\0';
  size_t sent = 0;
  while (sent < text.size()) {
    // A pipe may take just part of a long message, so the rest is sent in further rounds.
    const ssize_t n = write(toBrowser_, text.data() + sent, text.size() - sent);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

std::optional<json> DevToolsBrowser::Receive(SteadyClock::time_point deadline) {
  while (pending_.find('\0') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{fromBrowser_, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the deadline decides.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[65536];
    const ssize_t n = read(fromBrowser_, buffer, sizeof buffer);
    if (n <= 0) return std::nullopt;
    pending_.append(buffer, static_cast<size_t>(n));
  }
  const size_t end = pending_.find('\0');
  // Malformed text yields a discarded value instead of an exception; Call skips it because it is
  // not an object.
  json message = json::parse(pending_.substr(0, end), nullptr, false);
  // One read may bring several messages; what follows the NUL stays for the next Receive.
  pending_.erase(0, end + 1);
  return message;
}

json DevToolsBrowser::Call(const std::string& method, const json& params, const std::string& session) {
  const int id = nextId_++;
  json message = {{"id", id}, {"method", method}, {"params", params}};
  if (!session.empty()) message["sessionId"] = session;
  if (!running() || !Send(message)) return {{"error", "the browser is not running"}};
  // One deadline covers the whole wait, so a steady flow of events cannot prolong it.
  const auto deadline = SteadyClock::now() + std::chrono::seconds(30);
  while (auto answer = Receive(deadline)) {
    if (!answer->is_object() || answer->value("id", -1) != id) continue;  // an event, or another answer
    if (answer->contains("error")) return {{"error", (*answer)["error"]}};
    return answer->value("result", json::object());
  }
  return {{"error", method + ": no answer"}};
}

std::string DevToolsBrowser::OpenPage(const std::string& url) {
  const json target = Call("Target.createTarget", {{"url", url}});
  if (!target.contains("targetId")) return "";
  // Flattened sessions let Call address the page by a sessionId beside the method.
  const json attached = Call("Target.attachToTarget", {{"targetId", target["targetId"]}, {"flatten", true}});
  return attached.value("sessionId", "");
}

json DevToolsBrowser::Evaluate(const std::string& session, const std::string& expression) {
  const json answer = Call("Runtime.evaluate",
                           {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}}, session);
  // Call has already removed the outer result; this inner one describes the script's value, and an
  // error answer lacks it.
  if (!answer.contains("result") || answer.contains("exceptionDetails")) return nullptr;
  return answer["result"].value("value", json());
}

bool DevToolsBrowser::WaitFor(const std::string& session, const std::string& condition,
                              std::chrono::milliseconds timeout) {
  const auto deadline = SteadyClock::now() + timeout;
  while (SteadyClock::now() < deadline) {
    // Boolean() lets any truthy value count, but a promise would count at once, unawaited. A
    // condition that throws gives null and is simply tried again.
    if (Evaluate(session, "Boolean(" + condition + ")") == json(true)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace sv::server::testing
