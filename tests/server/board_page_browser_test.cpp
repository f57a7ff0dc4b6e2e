// The leaderboard page in a real browser: headless Chromium loads it from a server whose board was
// seeded straight through the store, hostile names included; the test reads the DOM after the
// page's script has run, searches through the DevTools pipe as a player would, and takes pictures
// at a phone's and a desktop's width.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "devtools_pipe.h"
#include "headless_chromium.h"
#include "page_reading.h"
#include "seeded_board.h"

namespace sv::server::testing {
namespace {

// Shares one browser path and one scratch folder among the runs of a test. GoogleTest builds a
// fresh fixture for each test, so runs_ starts at 0 again and no test sees another's files.
class BoardPageBrowserTest : public ::testing::Test {
 protected:
  // FAIL and GTEST_SKIP both return from here, and GoogleTest then leaves out the test body but
  // still calls TearDown. On those paths work_ stays empty, so there is nothing to remove.
  void SetUp() override {
    chromium_ = FindChromium();
    if (chromium_.empty()) {
      // Only the exact value "true" turns a missing browser into a failure; with CI unset or set
      // to "1" the test is skipped.
      const char* ci = std::getenv("CI");
      if (ci && std::string(ci) == "true") FAIL() << "chromium is missing in CI: scripts/setup.sh test installs it";
      GTEST_SKIP() << "chromium is not installed (scripts/setup.sh test installs it): browser test skipped";
    }
    // The process id and the test's name keep test processes running side by side out of each
    // other's folders.
    work_ = std::filesystem::temp_directory_path() /
            ("sv-browser-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier process with the same id would hand its files to this run.
    std::filesystem::remove_all(work_);
  }
  void TearDown() override {
    // The overload taking an error code does not throw on a file system error, so a file that
    // cannot be deleted does not fail a test that passed.
    std::error_code ignored;
    std::filesystem::remove_all(work_, ignored);
  }

  // The DOM after the page's scripts had `virtualMs` of (virtual) time.
  std::string DumpDom(const std::string& url, int virtualMs) {
    // Virtual time runs ahead of the clock while the page is idle, so a budget of 40'000 does not
    // cost 40 real seconds.
    const ChromiumRun run = Run({"--dump-dom", "--virtual-time-budget=" + std::to_string(virtualMs)}, url);
    return run.out;
  }

  ChromiumRun Run(const std::vector<std::string>& args, const std::string& url) {
    // The counter rises after use: the first run works in folder "0", the next in "1".
    ChromiumRun run = RunHeadlessChromium(chromium_, args, url, work_ / std::to_string(runs_++));
    // An EXPECT, because GoogleTest's ASSERT macros need a function returning void. The run is
    // returned even after a failure, so callers still have to check what they got.
    EXPECT_TRUE(run.finished && run.exitCode == 0) << "chromium " << url << " exit " << run.exitCode << "\n"
                                                   << run.log;
    return run;
  }

  std::filesystem::path chromium_;
  std::filesystem::path work_;
  int runs_ = 0;
};

// Text as a browser writes it back out of a text node.
std::string AsDumpedText(const std::string& text) {
  // Quotes stay as they are, unlike in HtmlEscape, because a browser writes them bare in a text
  // node.
  std::string out;
  for (const char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

// The 7 is the length of the opening tag. In "<title>Hi</title>" the closing tag is at 9, so 9 - 0
// - 7 = 2 characters are taken.
std::string TitleOf(const std::string& dom) {
  const size_t from = dom.find("<title>");
  if (from == std::string::npos) return "";
  return dom.substr(from + 7, dom.find("</title>") - from - 7);
}

// Width and height from a PNG's header; {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // 24 bytes reach just past the height: 8 of signature, 8 of chunk length and type, then 4 each
  // for width and height. A missing or shorter file fails the read and gives {0, 0}.
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
  // PNG numbers are big-endian: the bytes 00 00 01 86 make 256 + 134 = 390.
  const auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  return {word(16), word(20)};
}

// Finds the counter by its exact label text, so `labels` must keep the server's order and quoting.
// A counter not yet written and a server that does not answer both read as 0.
int64_t MetricsCount(int port, const std::string& labels) {
  httplib::Client client("127.0.0.1", port);
  auto res = client.Get("/metrics");
  const std::string line = "starvault_requests_total{" + labels + "} ";
  const size_t at = res ? res->body.find(line) : std::string::npos;
  return at == std::string::npos ? 0 : std::stoll(res->body.substr(at + line.size()));
}

TEST_F(BoardPageBrowserTest, ShowsTheBoardRefreshesAndRunsNoStoredMarkup) {
  SeededBoard board(120);
  ASSERT_GT(board.port(), 0);
  // 40 s of virtual time: the page's 30 s refresh runs once.
  const std::string dom = DumpDom(board.Url(SeededBoard::PagePath()), 40'000);
  ASSERT_FALSE(dom.empty());
  EXPECT_EQ(TitleOf(dom), "Starvault Leaderboard") << "a stored name's script ran";
  EXPECT_EQ(RowRanks(dom), RanksFromOne(100));
  for (const std::string& hostile : {kHostileImage, kHostileCell}) {
    EXPECT_NE(dom.find("<td class=\"name\">" + AsDumpedText(hostile) + "</td>"), std::string::npos) << hostile;
  }
  EXPECT_EQ(Occurrences(dom, "<img"), 0u);
  EXPECT_EQ(Occurrences(dom, "<script"), 1u) << "only the page's own script";
  EXPECT_NE(dom.find("<p id=\"updated\">Updated "), std::string::npos) << "the refresh did not run";
  // The refresh asked the server again, which found the page unchanged.
  const std::string route = "route=\"/boards/{board}\",status=";
  // Exactly one full answer means the refresh did not fetch the page's body a second time. The
  // 304s are only bounded from below.
  EXPECT_EQ(MetricsCount(board.port(), route + "\"200\""), 1);
  EXPECT_GE(MetricsCount(board.port(), route + "\"304\""), 1);
}

// 2'000 ms ends well before the 30 s refresh, so the DOM shows the first load.
TEST_F(BoardPageBrowserTest, SearchShowsTheRankOfAName) {
  SeededBoard board(120);
  const std::string dom = DumpDom(board.Url(SeededBoard::PagePath() + "?name=Player%2042"), 2'000);
  const std::string result = ResultSection(dom);
  EXPECT_NE(result.find("data-rank=\"42\""), std::string::npos) << result;
  EXPECT_NE(result.find("<span class=\"result-rank\">#42</span>"), std::string::npos) << result;
  EXPECT_NE(dom.find("<tr class=\"found\" data-rank=\"42\">"), std::string::npos);
  EXPECT_NE(dom.find("value=\"Player 42\""), std::string::npos);
}

// Typed and pressed as a player would, through the DevTools pipe: the script answers in place.
TEST_F(BoardPageBrowserTest, ASearchAnswersInPlaceWithoutLeavingThePage) {
  SeededBoard board(120);
  // Declared after the board, the browser is destroyed before the server it reads from, and both
  // are gone before TearDown removes the folder.
  DevToolsBrowser browser(chromium_, work_ / "devtools");
  ASSERT_TRUE(browser.running());
  const std::string page = browser.OpenPage(board.Url(SeededBoard::PagePath()));
  ASSERT_FALSE(page.empty());
  ASSERT_TRUE(browser.WaitFor(page, "document.readyState === 'complete' && document.getElementById('search')"));
  const auto search = [&](const std::string& name) {
    // Dumping the name as JSON quotes it as a script string, so its own quotes cannot end the
    // literal. requestSubmit fires the submit event, which submit() would bypass. The mark on
    // window is lost if the page is left, which the checks below rely on.
    browser.Evaluate(page, "window.stayedOnPage = true; document.getElementById('name').value = " +
                               nlohmann::json(name).dump() + "; document.getElementById('search').requestSubmit()");
  };
  search("Player 42");
  // The answer arrives some time after the submit, so this wait must come before the single reads
  // that follow.
  ASSERT_TRUE(browser.WaitFor(page, "document.getElementById('result').dataset.rank === '42'"));
  EXPECT_EQ(browser.Evaluate(page, "window.stayedOnPage === true"), true) << "the search left the page";
  EXPECT_EQ(browser.Evaluate(page, "location.search"), "?name=Player+42");
  EXPECT_EQ(browser.Evaluate(page, "document.querySelector('tr.found').dataset.rank"), "42");
  EXPECT_EQ(browser.Evaluate(page, "document.querySelectorAll('#standings tbody tr').length"), 100);

  // Waiting for "refused" also shows that the first search's result has been replaced, so the
  // checks below see the second answer.
  search("<img src=x onerror=\"document.title='pwned'\">");
  ASSERT_TRUE(browser.WaitFor(page, "document.getElementById('result').classList.contains('refused')"));
  EXPECT_EQ(browser.Evaluate(page, "window.stayedOnPage === true"), true);
  EXPECT_EQ(browser.Evaluate(page, "document.querySelectorAll('img').length"), 0);
  EXPECT_EQ(browser.Evaluate(page, "document.title"), "Starvault Leaderboard");
}

TEST_F(BoardPageBrowserTest, PicturesAtPhoneAndDesktopWidths) {
  SeededBoard board(120);
  struct Shot {
    const char* file;
    int width;
    int height;
    std::string path;
  };
  const Shot shots[] = {
      {"board_page_phone.png", 390, 844, SeededBoard::PagePath()},
      {"board_page_desktop.png", 1280, 800, SeededBoard::PagePath() + "?name=Dmitri"},
  };
  for (const Shot& shot : shots) {
    // Outside work_, so that the pictures outlive TearDown.
    const std::filesystem::path file = std::filesystem::current_path() / shot.file;
    // Without this, a picture from an earlier run could pass the size check when Chromium wrote
    // none.
    std::filesystem::remove(file);
    Run({"--screenshot=" + file.string(),
         "--window-size=" + std::to_string(shot.width) + "," + std::to_string(shot.height),
         "--virtual-time-budget=2000"},
        board.Url(shot.path));
    EXPECT_EQ(PngSize(file), std::make_pair(shot.width, shot.height)) << file;
    std::printf("picture: %s\n", file.c_str());
  }
}

}  // namespace
}  // namespace sv::server::testing
