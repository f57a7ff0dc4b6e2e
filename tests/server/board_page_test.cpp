/*
 * Checks the leaderboard page without a browser, so its script never runs here. The text, number,
 * tag and font helpers are tried on their own first; whole answers are then fetched over HTTP from
 * a seeded server. HtmlEscape and EntityTag also compute expected values in the later tests, so
 * when one of those fails, look at the helper tests first. Each server test builds its own board,
 * which keeps counters and scores from leaking between tests.
 */
#include "server/board_page_html.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "page_reading.h"
#include "seeded_board.h"
#include "server/board_page_assets.h"
#include "server/board_page_routes.h"
#include "server/entity_tag.h"
#include "server/html_text.h"

namespace sv::server::testing {
namespace {

TEST(HtmlText, EscapesEveryMarkupCharacterAndKeepsTheRest) {
  // The ampersand is the delicate one: replaced after "<", it would turn "&lt;" into "&amp;lt;".
  // The "&amp;" case shows that text already escaped is escaped again, so callers must escape
  // exactly once.
  const std::pair<std::string, std::string> cases[] = {
      {"Ann", "Ann"},
      {"<b>&</b>", "&lt;b&gt;&amp;&lt;/b&gt;"},
      {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;"},
      {"&amp;", "&amp;amp;"},
      {"Zo\u00eb \U0001F3B0", "Zo\u00eb \U0001F3B0"},
      {"", ""},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(HtmlEscape(text), escaped) << text;
}

TEST(BoardPageHtml, GroupsThousands) {
  // The values sit on the edges of grouping: 100000 must not begin with a comma, and -1234 must
  // not get one after its sign. The smallest int64_t has no positive counterpart, so simply
  // negating it would overflow.
  const std::pair<int64_t, std::string> cases[] = {
      {0, "0"},          {999, "999"},           {1000, "1,000"},
      {100000, "100,000"}, {1234567, "1,234,567"}, {2147483647, "2,147,483,647"},
      {-1234, "-1,234"}, {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(GroupedNumber(value), text) << value;
}

TEST(EntityTag, NamesTheBytesAndMatchesTheRequestsList) {
  const std::string tag = EntityTag("page one");
  EXPECT_EQ(tag, EntityTag("page one"));
  EXPECT_NE(tag, EntityTag("page two"));
  EXPECT_EQ(tag.front(), '"');
  EXPECT_EQ(tag.back(), '"');
  // A tag matches anywhere in the list and with the weak prefix W/, and "*" matches whatever the
  // tag is. Without its opening quote the tag is no longer the same, and an empty header matches
  // nothing.
  const std::pair<std::string, bool> cases[] = {
      {tag, true},
      {"\"other\", " + tag, true},
      {"W/" + tag, true},
      {"*", true},
      {"\"other\"", false},
      {tag.substr(1), false},
      {"", false},
  };
  for (const auto& [header, matches] : cases) EXPECT_EQ(TagMatches(header, tag), matches) << header;
}

// A missing folder is an ordinary outcome: loading returns empty fonts and does not throw.
TEST(BoardPageAssets, FontsAreEmptyWhereTheFolderHasNone) {
  const PageFonts fonts = LoadPageFonts("/nonexistent-font-folder");
  EXPECT_TRUE(fonts.display.empty());
  EXPECT_TRUE(fonts.text.empty());
}

class BoardPageTest : public ::testing::Test {
 protected:
  // Opens a new client for each request. The result converts to false when no answer came, so
  // tests check it before reading through it.
  httplib::Result Get(SeededBoard& board, const std::string& path, const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", board.port());
    return client.Get(path.c_str(), headers);
  }
};

TEST_F(BoardPageTest, ShowsTheBestHundredInOrderWithMedalsAndStoredMarkupAsText) {
  SeededBoard board(120);
  ASSERT_GT(board.port(), 0);
  auto res = Get(board, SeededBoard::PagePath());
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  const std::string& page = res->body;
  // 120 players are seeded but the page stops at 100, while the heading below still counts all of
  // them.
  EXPECT_EQ(RowRanks(page), RanksFromOne(100));
  EXPECT_NE(page.find("Top 100 of 120 players"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"name\">Aurora</td><td class=\"score\">1,250,000</td>"), std::string::npos);
  for (const char* medal : {"medal gold", "medal silver", "medal bronze"}) EXPECT_EQ(Occurrences(page, medal), 1u);
  // Fourth place is the first to show a plain number, right after the three medals.
  EXPECT_NE(page.find("<td class=\"rank\">4</td>"), std::string::npos);
  for (const std::string& hostile : {kHostileImage, kHostileCell, std::string("Zo\u00eb & \"Friends\"")}) {
    // Both checks are needed: the raw name would also be absent if the player had been left out,
    // and the escaped cell proves that the row is there.
    EXPECT_EQ(page.find(hostile), std::string::npos) << hostile;
    EXPECT_NE(page.find("<td class=\"name\">" + HtmlEscape(hostile) + "</td>"), std::string::npos) << hostile;
  }
  EXPECT_EQ(Occurrences(page, "<script"), 1u) << "only the page's own script";
  EXPECT_EQ(Occurrences(page, "<img"), 0u);
}

TEST_F(BoardPageTest, SearchShowsTheRankOrWhyNot) {
  SeededBoard board(120);
  struct Case {
    std::string query;  // already encoded for the address
    std::string result;  // a part of the result section
  };
  // Rank 117 lies below the hundred rows shown, so the result section reports places the table
  // does not. Spaces around a name are dropped, and a name of spaces alone counts as no search,
  // leaving the section hidden. "Nobody" is a permitted name without a score, which gets a
  // different answer from a refused one; thirty plain letters are refused as well.
  const Case cases[] = {
      {"Player%2050", "class=\"result found\" data-rank=\"50\"><span class=\"result-rank\">#50</span>"},
      {"Player%20117", "data-rank=\"117\""},
      {"%20Aurora%20", "<span class=\"result-name\">Aurora</span><span class=\"result-score\">1,250,000</span>"},
      {"Nobody", "No player named \u201cNobody\u201d on this board yet."},
      {"%3Cscript%3Ealert(1)%3C%2Fscript%3E",
       "class=\"result refused\"><p>No player can be named \u201c&lt;script&gt;alert(1)&lt;/script&gt;\u201d: names"},
      {std::string(30, 'x'), "class=\"result refused\"><p>No player can be named \u201c" + std::string(30, 'x')},
      {"", "class=\"result\" aria-live=\"polite\" hidden>"},
      {"%20%20", "class=\"result\" aria-live=\"polite\" hidden>"},
  };
  for (const Case& c : cases) {
    auto res = Get(board, SeededBoard::PagePath() + "?name=" + c.query);
    ASSERT_TRUE(res) << c.query;
    // Not found and refused are still 200: the page itself was served, with its full table.
    EXPECT_EQ(res->status, 200) << c.query;
    EXPECT_NE(ResultSection(res->body).find(c.result), std::string::npos) << c.query << "\n"
                                                                         << ResultSection(res->body);
    EXPECT_EQ(Occurrences(res->body, "<script"), 1u) << c.query;
    EXPECT_EQ(RowRanks(res->body).size(), 100u) << c.query;
  }
  auto found = Get(board, SeededBoard::PagePath() + "?name=Player%2050");
  EXPECT_NE(found->body.find("<tr class=\"found\" data-rank=\"50\">"), std::string::npos);
  // The query decodes to a quote, a closing bracket and a tag. Unescaped, the quote would end the
  // input's value attribute and the rest would become markup.
  auto echoed = Get(board, SeededBoard::PagePath() + "?name=%22%3E%3Cb%3E");
  EXPECT_NE(echoed->body.find("value=\"&quot;&gt;&lt;b&gt;\""), std::string::npos);
}

TEST_F(BoardPageTest, RoutesAnswerLikeTheApi) {
  SeededBoard board(5, 50);
  SeededBoard empty(0);
  struct Case {
    // A pointer, so that one table of cases can address either of the two servers.
    SeededBoard* board;
    std::string path;
    int status;
    std::string part;
  };
  // "/" serves a page whose form leads to the board's own address. A well-formed code that names
  // no board is 404, one that cannot be a code is 400. An empty board is no error: it answers 200
  // with a message instead of rows.
  const Case cases[] = {
      {&board, "/", 200, "action=\"/boards/0123456789abcdef01234567\""},
      {&board, "/boards/ffffffffffffffffffffffff", 404, "unknown board"},
      {&board, "/boards/NOT-A-CODE", 400, "malformed board code"},
      {&board, SeededBoard::PagePath() + "?name=a&name=b", 400, "repeated name"},
      {&board, SeededBoard::PagePath() + "?name=" + std::string(3000, 'a'), 414, "address too long"},
      {&board, SeededBoard::PagePath() + "/more", 404, "not found"},
      {&empty, SeededBoard::PagePath(), 200, "No scores yet"},
      {&empty, SeededBoard::PagePath(), 200, "0 players"},
  };
  for (const Case& c : cases) {
    auto res = Get(*c.board, c.path);
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    EXPECT_NE(res->body.find(c.part), std::string::npos) << c.path << "\n" << res->body;
  }
  EXPECT_EQ(RowRanks(Get(board, "/")->body).size(), 5u);
  EXPECT_EQ(RowRanks(Get(empty, SeededBoard::PagePath())->body).size(), 0u);
}

TEST_F(BoardPageTest, ATopReadLimitBelowAHundredBoundsThePage) {
  // The second argument is the server's limit on a top read. At 50 it is lower than the page's own
  // 100 and wins, while the heading still counts all 80 players.
  SeededBoard board(80, 50);
  auto res = Get(board, SeededBoard::PagePath());
  ASSERT_TRUE(res);
  EXPECT_EQ(RowRanks(res->body).size(), 50u);
  EXPECT_NE(res->body.find("Top 50 of 80 players"), std::string::npos);
}

// Read in binary so the bytes compare exactly with the served body. A file that cannot be opened
// gives an empty string.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(BoardPageTest, EveryPartCarriesThePolicyCachingAndATag) {
  SeededBoard board(3);
  struct Case {
    std::string path;
    std::string contentType;
    std::string caching;
    std::string body;  // "" : not checked
  };
  // The pages may be cached for 10 seconds, the style, script and fonts for an hour.
  const Case cases[] = {
      {SeededBoard::PagePath(), "text/html; charset=utf-8", "max-age=10", ""},
      {"/", "text/html; charset=utf-8", "max-age=10", ""},
      {kBoardStylePath, "text/css; charset=utf-8", "max-age=3600", std::string(BoardStyle())},
      {kBoardScriptPath, "text/javascript; charset=utf-8", "max-age=3600", std::string(BoardScript())},
      {kDisplayFontPath, "font/ttf", "max-age=3600", FileBytes(kDejaVuFolder / "DejaVuSans-Bold.ttf")},
      {kTextFontPath, "font/ttf", "max-age=3600", FileBytes(kDejaVuFolder / "DejaVuSans.ttf")},
  };
  for (const Case& c : cases) {
    // Adds the path to each failure in the loop, as the checks below do not print it themselves.
    SCOPED_TRACE(c.path);
    auto res = Get(board, c.path);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), c.contentType);
    EXPECT_EQ(res->get_header_value("Content-Security-Policy"), kPagePolicy);
    EXPECT_EQ(res->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(res->get_header_value("Referrer-Policy"), "no-referrer");
    EXPECT_EQ(res->get_header_value("Cache-Control"), c.caching);
    if (!c.body.empty()) {
      EXPECT_EQ(res->body, c.body);
    }
    const std::string tag = res->get_header_value("ETag");
    // The tag depends on the body alone, so the test can work it out again from the bytes
    // received.
    EXPECT_EQ(tag, EntityTag(res->body));
    auto again = Get(board, c.path, {{"If-None-Match", tag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
  }
  // A changed board is a changed page: the old tag no longer holds.
  const std::string before = Get(board, SeededBoard::PagePath())->get_header_value("ETag");
  // Written straight to the store behind the running server, so the next answer shows whether the
  // page is made from current scores. With only three players seeded, the newcomer is sure to be
  // among the rows.
  board.store().Submit(kPageBoard, {"Newcomer", 5'000'000, 0, "", 1'800'000'100});
  auto changed = Get(board, SeededBoard::PagePath(), {{"If-None-Match", before}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_NE(changed->body.find("Newcomer"), std::string::npos);
}

// The label is the route's pattern, not the address: two different board codes share
// "/boards/{board}" and are told apart only by status, 200 and 404.
TEST_F(BoardPageTest, PageRequestsAreCountedByRoute) {
  SeededBoard board(3);
  Get(board, "/");
  Get(board, SeededBoard::PagePath());
  Get(board, "/boards/ffffffffffffffffffffffff");
  Get(board, kBoardStylePath);
  auto metrics = Get(board, "/metrics");
  ASSERT_TRUE(metrics);
  // The newline closing each line matters: without it a count of 10 would also match "1".
  for (const char* line : {
           "starvault_requests_total{route=\"/\",status=\"200\"} 1\n",
           "starvault_requests_total{route=\"/boards/{board}\",status=\"200\"} 1\n",
           "starvault_requests_total{route=\"/boards/{board}\",status=\"404\"} 1\n",
           "starvault_requests_total{route=\"/page/board.css\",status=\"200\"} 1\n",
       }) {
    EXPECT_NE(metrics->body.find(line), std::string::npos) << line << "\n" << metrics->body;
  }
}

}  // namespace
}  // namespace sv::server::testing
