// The deployment files in deploy/: the service unit passes systemd's own checks, and the nginx site
// terminates TLS in front of the real server, reached with the game's own web client over https://
// with the player's address passed on through trustedProxies. The tools come from scripts/setup.sh;
// a missing one fails the test.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/curl_web_client.h"
#include "server_process.h"

extern char** environ;

namespace sv::server::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kBoard = "00112233445566778899aabb";
const std::string kCode = "deploy-test-code-0123456789abcdefghij";

// The checkout, from the configuration file's place in it (data/server/config.json).
fs::path SourceDir() { return fs::path(STARVAULT_SERVER_CONFIG_FILE).parent_path().parent_path().parent_path(); }

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell command; returns its exit status and its output (stdout and stderr).
int RunCommand(const std::string& command, std::string& output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  output.clear();
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The tool's path, looked up in PATH and the system folders (nginx lives in /usr/sbin).
std::string FindTool(const std::string& name) {
  std::string path;
  RunCommand("PATH=\"$PATH:/usr/sbin:/sbin\" command -v " + name, path);
  while (!path.empty() && (path.back() == '\n' || path.back() == ' ')) path.pop_back();
  return path;
}

int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << "the file no longer has \"" << from << "\"";
  text.replace(at, from.size(), to);
}

class TempDir {
 public:
  explicit TempDir(const std::string& name)
      : path_(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(Deployment, TheServiceUnitPassesSystemdsChecks) {
  const std::string analyze = FindTool("systemd-analyze");
  ASSERT_FALSE(analyze.empty()) << "systemd-analyze is missing (scripts/setup.sh installs systemd)";
  TempDir dir("sv-unit");
  // The unit as installed, with the program where this build has it.
  std::string unit = ReadText(SourceDir() / "deploy/starvault-server.service");
  Replace(unit, "ExecStart=/usr/local/bin/starvault-server", std::string("ExecStart=") + STARVAULT_SERVER_BINARY);
  const fs::path file = dir.path() / "starvault-server.service";
  std::ofstream(file) << unit;
  std::string output;
  EXPECT_EQ(RunCommand(analyze + " verify " + file.string(), output), 0) << output;
  EXPECT_EQ(output, "") << "every warning is a fault in the unit";
  // The hardening: systemd's own exposure score, 0 (locked down) to 10, at most 2 ("OK"); the
  // threshold counts in tenths.
  EXPECT_EQ(RunCommand(analyze + " security --offline=true --threshold=20 " + file.string(), output), 0) << output;
}

// nginx on loopback with the site file, in front of the real server.
class TlsProxy {
 public:
  TlsProxy(const fs::path& dir, int serverPort) : dir_(dir) {
    const std::string nginx = FindTool("nginx"), openssl = FindTool("openssl");
    if (nginx.empty() || openssl.empty()) {
      problem_ = "nginx or openssl is missing (scripts/setup.sh installs them)";
      return;
    }
    std::string output;
    if (RunCommand(openssl + " req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=localhost"
            " -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout " + (dir / "key.pem").string() +
            " -out " + (dir / "cert.pem").string(), output) != 0) {
      problem_ = "openssl: " + output;
      return;
    }
    tlsPort_ = FreePort();
    WriteSite(serverPort);
    if (RunCommand(nginx + " -t -p " + dir.string() + " -c " + (dir / "nginx.conf").string(), output) != 0) {
      problem_ = "nginx -t: " + output;
      return;
    }
    std::vector<std::string> args{nginx, "-p", dir.string(), "-c", (dir / "nginx.conf").string(), "-g", "daemon off;"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    for (int i = 0; i < 200 && pid_ > 0 && !Listening(); ++i) std::this_thread::sleep_for(20ms);
    if (!Listening()) problem_ = "nginx did not start: " + ReadText(dir / "error.log");
  }
  ~TlsProxy() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  const std::string& problem() const { return problem_; }
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(tlsPort_) + path; }
  fs::path certificate() const { return dir_ / "cert.pem"; }

 private:
  // The site file as shipped, with this test's ports and certificate; nginx connects to the server
  // from 127.0.0.3, the one address the server trusts as a proxy.
  void WriteSite(int serverPort) {
    std::string site = ReadText(SourceDir() / "deploy/nginx-starvault.conf");
    Replace(site, "server 127.0.0.1:8787;", "server 127.0.0.1:" + std::to_string(serverPort) + ";");
    Replace(site, "listen 443 ssl;", "listen 127.0.0.1:" + std::to_string(tlsPort_) + " ssl;");
    Replace(site, "listen [::]:443 ssl;", "");
    Replace(site, "listen 80;", "listen 127.0.0.1:" + std::to_string(FreePort()) + ";");
    Replace(site, "listen [::]:80;", "");
    Replace(site, "/etc/ssl/starvault/fullchain.pem", (dir_ / "cert.pem").string());
    Replace(site, "/etc/ssl/starvault/privkey.pem", (dir_ / "key.pem").string());
    std::ofstream(dir_ / "site.conf") << site;
    const std::string d = dir_.string();
    std::ofstream(dir_ / "nginx.conf") << (geteuid() == 0 ? "user root;\n" : "") << "worker_processes 1;\n"
        << "error_log " << d << "/error.log;\npid " << d << "/nginx.pid;\n"
        << "events { worker_connections 64; }\n"
        << "http {\n  access_log off;\n  client_body_temp_path " << d << "/body;\n  proxy_temp_path " << d
        << "/proxy;\n  fastcgi_temp_path " << d << "/fastcgi;\n  uwsgi_temp_path " << d << "/uwsgi;\n  scgi_temp_path "
        << d << "/scgi;\n  proxy_bind 127.0.0.3;\n  include " << d << "/site.conf;\n}\n";
  }
  bool Listening() const {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(tlsPort_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool up = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return up;
  }

  fs::path dir_;
  std::string problem_;
  int tlsPort_ = 0;
  pid_t pid_ = -1;
};

// Runs requests to completion on the game's web client.
WebResult Await(CurlWebClient& client, const std::shared_ptr<WebRequest>& request) {
  for (int i = 0; i < 1000 && !request->done(); ++i) {
    client.Poll();
    std::this_thread::sleep_for(10ms);
  }
  return request->done() ? request->result() : WebResult{"", "no answer within 10 s"};
}

TEST(Deployment, TheGameReachesTheServerThroughTheTlsProxy) {
  TempDir dir("sv-tls");
  std::ofstream(dir.path() / "config.json") << R"({"boards": [{"publicCode": ")" << kBoard
      << R"(", "privateCode": {"env": "TEST_BOARD_CODE"}}], "trustedProxies": ["127.0.0.3"]})";
  ServerProcess server({"--data", dir.path().string(), "--config", (dir.path() / "config.json").string()},
                       {{"TEST_BOARD_CODE", kCode}}, dir.path() / "server.log");
  ASSERT_TRUE(server.listening()) << server.Log();
  TlsProxy proxy(dir.path(), server.port());
  ASSERT_EQ(proxy.problem(), "");

  CurlWebClient game(2s, 5s, kMaxWebAnswerBytes, proxy.certificate().string());
  const WebResult country = Await(game, game.Get(proxy.url("/verer/country-code.php")));
  EXPECT_EQ(country.error, "");
  EXPECT_EQ(country.text, "DE|0") << "the loopback country, without consent";
  const WebResult registered = Await(game, game.Post(proxy.url(std::string("/leaderboard/v1/") + kBoard + "/players"),
                                                     "", "application/json", {{"X-Private-Code", kCode}}));
  const auto player = nlohmann::json::parse(registered.text, nullptr, false);
  ASSERT_TRUE(player.is_object() && player.contains("token")) << registered.text << registered.error;
  // The player's own X-Forwarded-For is passed on by nginx, before the address nginx saw: the
  // server takes the nearest address that is not a trusted proxy, which is the real one. The
  // player's token passes the proxy in its header.
  const WebResult submit = Await(game, game.Post(proxy.url(std::string("/leaderboard/v1/") + kBoard + "/entries"),
                                                 R"({"name": "Ann", "score": 120})", "application/json",
                                                 {{"X-Private-Code", kCode}, {"X-Forwarded-For", "203.0.113.9"},
                                                  {"Authorization", "Bearer " + player["token"].get<std::string>()}}));
  EXPECT_EQ(submit.error, "");
  EXPECT_NE(submit.text.find(R"("improved":true)"), std::string::npos) << submit.text;
  const WebResult metrics = Await(game, game.Get(proxy.url("/metrics")));
  EXPECT_NE(metrics.text.find("starvault_requests_total{route=\"/leaderboard/v1/{board}/entries\",status=\"200\"} 1"),
            std::string::npos) << metrics.text;

  const std::string log = server.Log();
  EXPECT_NE(log.find(" 127.0.0.1 POST /leaderboard/v1/"), std::string::npos) << log;
  EXPECT_EQ(log.find("127.0.0.3"), std::string::npos) << "the proxy's own address stood for the player\n" << log;
  EXPECT_EQ(log.find("203.0.113.9"), std::string::npos) << "the player's own header was believed\n" << log;

  CurlWebClient untrusting(2s, 5s);
  EXPECT_NE(Await(untrusting, untrusting.Get(proxy.url("/health"))).error, "")
      << "a certificate nobody vouches for must be refused";
}

}  // namespace
}  // namespace sv::server::testing
