/*
 * Builds the page by joining strings section by section, from a view that is already complete;
 * nothing here asks the API or keeps state. Names, queries and the board code go through
 * HtmlEscape where they enter the markup, in text and in attributes alike, while numbers are
 * formatted from integers. The result and standings sections keep their ids in every state,
 * because the script replaces them by id.
 */
#include "server/board_page_html.h"

#include "server/board_page_assets.h"
#include "server/html_text.h"

namespace sv::server {
namespace {

struct Medal {
  const char* style;
  const char* title;
};
// Indexed by position - 1, so the order is first, second, third.
constexpr Medal kMedals[] = {{"gold", "Gold medal"}, {"silver", "Silver medal"}, {"bronze", "Bronze medal"}};

std::string Head() {
  return std::string(
             "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
             "<meta name=\"color-scheme\" content=\"dark\">\n<title>Starvault Leaderboard</title>\n"
             "<link rel=\"stylesheet\" href=\"") +
         kBoardStylePath + "\">\n<script src=\"" + kBoardScriptPath + "\" defer></script>\n</head>\n";
}

std::string Masthead(const BoardPageView& view) {
  const int64_t shown = static_cast<int64_t>(view.rows.size());
  const std::string players = view.entryCount == 1 ? " player" : " players";
  // 100 rows out of 1234 entries give "Top 100 of 1,234 players"; when all are shown it is just
  // the count, such as "1 player".
  std::string summary = shown < view.entryCount ? "Top " + GroupedNumber(shown) + " of " : "";
  summary += GroupedNumber(view.entryCount) + players;
  return "<header class=\"masthead\">\n<p class=\"brand\"><span aria-hidden=\"true\">\u2605 </span>Starvault"
         "<span aria-hidden=\"true\"> \u2605</span></p>\n<h1>Leaderboard</h1>\n<p class=\"summary\" id=\"summary\">" +
         summary + "</p>\n</header>\n";
}

std::string SearchForm(const BoardPageView& view) {
  // The searched name goes back into the input, so it stays there when the page loads without
  // scripts.
  const std::string query = view.search ? HtmlEscape(view.search->query) : "";
  return "<form class=\"search\" id=\"search\" method=\"get\" action=\"/boards/" + HtmlEscape(view.boardCode) +
         "\" role=\"search\">\n<label for=\"name\">Find a player</label>\n<div class=\"search-line\">"
         "<input id=\"name\" name=\"name\" type=\"search\" value=\"" + query +
         "\" placeholder=\"Player name\" autocomplete=\"off\" spellcheck=\"false\">"
         "<button type=\"submit\">Find</button></div>\n</form>\n";
}

std::string SearchResult(const std::optional<PageSearch>& search) {
  // The hidden section is still sent without a search: the script needs an element with this id to
  // replace when a result arrives.
  if (!search) return "<section id=\"result\" class=\"result\" aria-live=\"polite\" hidden></section>\n";
  const std::string open = "<section id=\"result\" aria-live=\"polite\" ";
  // Refused is tested before found, since a refused query has no entry either and would read as a
  // missing player.
  if (search->refused) {
    return open + "class=\"result refused\"><p>No player can be named \u201c" + HtmlEscape(search->query) +
           "\u201d: names have 1 to 20 characters and none of &lt; &gt; &amp; &quot; |.</p></section>\n";
  }
  if (!search->found) {
    return open + "class=\"result missing\"><p>No player named \u201c" + HtmlEscape(search->query) +
           "\u201d on this board yet.</p></section>\n";
  }
  const PageRow& row = *search->found;
  // data-rank holds the plain digits, 1234, while the visible rank is grouped as 1,234.
  const std::string rank = std::to_string(row.position);
  return open + "class=\"result found\" data-rank=\"" + rank + "\"><span class=\"result-rank\">#" +
         GroupedNumber(row.position) + "</span><span class=\"result-name\">" + HtmlEscape(row.name) +
         "</span><span class=\"result-score\">" + GroupedNumber(row.score) + "</span></section>\n";
}

std::string RankCell(int64_t position) {
  // The range test guards the array index below.
  if (position < 1 || position > 3) return "<td class=\"rank\">" + GroupedNumber(position) + "</td>";
  const Medal& medal = kMedals[position - 1];
  return std::string("<td class=\"rank\"><span class=\"medal ") + medal.style + "\" title=\"" + medal.title +
         "\">" + std::to_string(position) + "</span></td>";
}

std::string Row(const PageRow& row, const std::optional<PageSearch>& search) {
  std::string classes = row.position <= 3 ? "podium" : "";
  // Marks the searched row by name; a found row in the top three gets "podium found".
  if (search && search->found && search->found->name == row.name) classes += classes.empty() ? "found" : " found";
  return "<tr" + (classes.empty() ? "" : " class=\"" + classes + "\"") + " data-rank=\"" +
         std::to_string(row.position) + "\">" + RankCell(row.position) + "<td class=\"name\">" +
         HtmlEscape(row.name) + "</td><td class=\"score\">" + GroupedNumber(row.score) + "</td></tr>\n";
}

std::string Standings(const BoardPageView& view) {
  std::string out = "<section id=\"standings\" class=\"standings\">\n";
  // An empty board keeps the section and its id, so a later refresh can swap the table in.
  if (view.rows.empty()) {
    return out + "<p class=\"empty\">No scores yet. Spin the reels and take the first place!</p>\n</section>\n";
  }
  out += "<table>\n<thead><tr><th scope=\"col\" class=\"rank\">Rank</th><th scope=\"col\" class=\"name\">Player"
         "</th><th scope=\"col\" class=\"score\">Score</th></tr></thead>\n<tbody>\n";
  for (const PageRow& row : view.rows) out += Row(row, view.search);
  return out + "</tbody>\n</table>\n</section>\n";
}

std::string Footer() {
  return "<footer class=\"footer\"><p id=\"updated\">Refreshes every 30 seconds</p></footer>\n";
}

}  // namespace

std::string GroupedNumber(int64_t value) {
  // Negating as unsigned keeps the lowest int64_t defined: its magnitude, 2^63, does not fit in
  // int64_t.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of 3: for 1234567 before i = 1 (6 left)
    // and i = 4 (3 left); i > 0 keeps 123 from becoming ",123".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string BoardPageHtml(const BoardPageView& view) {
  return Head() + "<body>\n<main class=\"board\">\n" + Masthead(view) + SearchForm(view) +
         SearchResult(view.search) + Standings(view) + Footer() + "</main>\n</body>\n</html>\n";
}

}  // namespace sv::server
