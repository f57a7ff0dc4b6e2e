/*
 * Runs a redis-server child process for a test. Launch finds the program on PATH, spawns it and
 * polls with PING until it answers or ten seconds pass. Stop kills and reaps the child, and
 * Restart does both on the same port, with the data gone. The process id is the shared state: it
 * is positive only while there is a child to stop.
 */
#include "redis_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <hiredis/hiredis.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace sv::server::testing {

std::string FindRedisServer() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const auto candidate = std::filesystem::path(dir) / "redis-server";
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return "";
}

int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port stays 0 from the zeroed struct, so bind lets the system choose one, and getsockname
  // reads back which. The socket is closed so that the server can take the port.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

namespace {

bool AnswersPing(int port) {
  // Waits at most 200 ms to connect, so that Launch can keep trying.
  redisContext* c = redisConnectWithTimeout("127.0.0.1", port, timeval{0, 200'000});
  bool ok = false;
  if (c && !c->err) {
    auto* reply = static_cast<redisReply*>(redisCommand(c, "PING"));
    // A Redis that asks for a password answers too, with NOAUTH.
    ok = reply && (reply->type == REDIS_REPLY_STATUS ||
                   (reply->type == REDIS_REPLY_ERROR && std::string(reply->str).rfind("NOAUTH", 0) == 0));
    if (reply) freeReplyObject(reply);
  }
  if (c) redisFree(c);
  return ok;
}

}  // namespace

RedisProcess::RedisProcess(int port, std::string password)
    : port_(port ? port : FreeLoopbackPort()), password_(std::move(password)) {
  // Process id and port together keep the directories of servers running at the same time apart.
  dir_ = std::filesystem::temp_directory_path() / ("sv-redis-" + std::to_string(getpid()) + "-" + std::to_string(port_));
  std::filesystem::create_directories(dir_);
  // The result is not passed on; callers ask running() whether the server came up.
  Launch();
}

RedisProcess::~RedisProcess() {
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

bool RedisProcess::Launch() {
  const std::string program = FindRedisServer();
  if (program.empty()) return false;
  const std::string port = std::to_string(port_);
  std::vector<std::string> args{program, "--port", port, "--bind", "127.0.0.1", "--save", "", "--appendonly", "no",
                                "--dir", dir_.string(), "--daemonize", "no", "--loglevel", "warning"};
  if (!password_.empty()) args.insert(args.end(), {"--requirepass", password_});
  std::vector<char*> argv;
  // These pointers lead into the strings in args, so args must stay unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // Its start-up chatter would drown the test output.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return false;
  pid_ = pid;
  // A successful spawn only means that the process exists; it may not be listening yet.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (AnswersPing(port_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Stop();
  return false;
}

void RedisProcess::Stop() {
  // Needed before kill, which takes 0 or a negative id to mean a group of processes or all it may
  // signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Collects the dead child, so that it is gone before Restart asks for the same port.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool RedisProcess::Restart() {
  Stop();
  return Launch();
}

}  // namespace sv::server::testing
