/*
 * Connects the page and its static parts to the HTTP server, with every answer leaving through
 * SendTagged, which sets the policy headers, the tag and the caching. Static parts are built and
 * tagged once in AddTo; a page is rendered and tagged on each request. The handlers point into
 * this object, so it must outlive the server's use of them.
 */
#include "server/board_page_routes.h"

#include "server/entity_tag.h"

namespace sv::server {
namespace {

constexpr const char* kPageCaching = "max-age=10";     // the standings change; the script revalidates
constexpr const char* kStaticCaching = "max-age=3600";  // style, script and fonts change with a release

void SetPolicyHeaders(httplib::Response& res) {
  res.set_header("Content-Security-Policy", kPagePolicy);
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_header("Referrer-Policy", "no-referrer");
}

// Sends `answer`; a good one with its tag and caching, or 304 when the request already holds it.
void SendTagged(const httplib::Request& req, httplib::Response& res, const ApiAnswer& answer,
                const std::string& tag, const char* caching) {
  // Set before the branches, so that errors and 304 answers carry them too.
  SetPolicyHeaders(res);
  res.status = answer.status;
  if (answer.status != 200) {
    // An error is not to be cached, so a board that was briefly unavailable is asked for again.
    res.set_header("Cache-Control", "no-store");
    res.set_content(answer.body, answer.contentType.c_str());
    return;
  }
  res.set_header("ETag", tag);
  res.set_header("Cache-Control", caching);
  // A match leaves out the body; the tag and caching headers are already set.
  if (TagMatches(req.get_header_value("If-None-Match"), tag)) {
    res.status = 304;
    return;
  }
  res.set_content(answer.body, answer.contentType.c_str());
}

}  // namespace

BoardPageRoutes::BoardPageRoutes(const ServerConfig& config, LeaderboardApi& api,
                                 const std::filesystem::path& fontFolder)
    : page_(config, api), fontFolder_(fontFolder) {}

void BoardPageRoutes::AddTo(httplib::Server& http) {
  http.Get("/", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string board = page_.DefaultBoard();
    // The empty tag is not sent: a 404 leaves SendTagged before the ETag.
    if (board.empty()) return SendTagged(req, res, ApiAnswer::Error(404, "no board"), "", kPageCaching);
    ServePage(board, req, res);
  });
  http.Get(R"(/boards/([^/]*))", [this](const httplib::Request& req, httplib::Response& res) {
    ServePage(req.matches[1], req, res);
  });
  AddStatic(http, kBoardStylePath, std::string(BoardStyle()), "text/css; charset=utf-8");
  AddStatic(http, kBoardScriptPath, std::string(BoardScript()), "text/javascript; charset=utf-8");
  // A font that is not installed is not routed: the style falls back to the system's.
  PageFonts fonts = LoadPageFonts(fontFolder_);
  if (!fonts.display.empty()) AddStatic(http, kDisplayFontPath, std::move(fonts.display), "font/ttf");
  if (!fonts.text.empty()) AddStatic(http, kTextFontPath, std::move(fonts.text), "font/ttf");
}

void BoardPageRoutes::AddStatic(httplib::Server& http, const char* path, std::string body, const char* contentType) {
  auto part = std::make_unique<StaticPart>();
  // The tag is worked out before the body is moved away.
  part->tag = EntityTag(body);
  part->answer = {200, contentType, std::move(body)};
  // The handler keeps this raw pointer. Each part has its own allocation, so it stays put when
  // statics_ grows.
  const StaticPart* served = part.get();
  statics_.push_back(std::move(part));
  http.Get(path, [served](const httplib::Request& req, httplib::Response& res) {
    SendTagged(req, res, served->answer, served->tag, kStaticCaching);
  });
}

void BoardPageRoutes::ServePage(const std::string& board, const httplib::Request& req, httplib::Response& res) {
  const size_t names = req.get_param_value_count("name");
  const ApiAnswer answer =
      names > 1 ? ApiAnswer::Error(400, "repeated name")
                : page_.Render(board, names == 1 ? std::optional<std::string>(req.get_param_value("name")) : std::nullopt);
  // The tag comes from the finished body, so a 304 saves the transfer but not the rendering.
  SendTagged(req, res, answer, EntityTag(answer.body), kPageCaching);
}

}  // namespace sv::server
