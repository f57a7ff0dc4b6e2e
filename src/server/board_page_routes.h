#pragma once
// The public leaderboard page's routes:
//   GET /                          the first configured board's page
//   GET /boards/BOARD[?name=NAME]  a board's page, with the search for a name
//   GET /page/board.css, /page/board.js, /page/display-font.ttf, /page/text-font.ttf
// Every answer carries a Content-Security-Policy that lets the page load only these, from this
// server, along with nosniff, a Referrer-Policy, an ETag (If-None-Match gets 304) and a short
// max-age.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "server/board_page.h"
#include "server/board_page_assets.h"

namespace sv::server {

inline constexpr const char* kPagePolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; font-src 'self'; connect-src 'self'; "
    "form-action 'self'; base-uri 'none'; frame-ancestors 'none'";

class BoardPageRoutes {
 public:
  BoardPageRoutes(const ServerConfig& config, LeaderboardApi& api,
                  const std::filesystem::path& fontFolder = kDejaVuFolder);
  // Adds the routes; reads the fonts from the font folder once.
  void AddTo(httplib::Server& http);

 private:
  // A file the page loads, with its tag worked out once.
  struct StaticPart {
    ApiAnswer answer;
    std::string tag;
  };
  void AddStatic(httplib::Server& http, const char* path, std::string body, const char* contentType);
  void ServePage(const std::string& board, const httplib::Request& req, httplib::Response& res);

  BoardPage page_;
  std::filesystem::path fontFolder_;
  std::vector<std::unique_ptr<StaticPart>> statics_;
};

}  // namespace sv::server
