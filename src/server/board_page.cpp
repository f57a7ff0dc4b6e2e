/*
 * Gathers a page's data by calling the leaderboard API in-process and parsing its JSON answers,
 * then hands the view to BoardPageHtml. The top entries and the count must both succeed; the
 * search comes last and may be refused without losing the page.
 */
#include "server/board_page.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/board_page_html.h"

namespace sv::server {
namespace {

using nlohmann::json;

PageRow RowOf(const json& entry) {
  return {entry.at("position").get<int64_t>(), entry.at("name").get<std::string>(), entry.at("score").get<int64_t>()};
}

bool OnlySpaces(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

BoardPage::BoardPage(const ServerConfig& config, LeaderboardApi& api) : config_(config), api_(api) {}

std::string BoardPage::DefaultBoard() const {
  return config_.boards.empty() ? std::string() : config_.boards.front().publicCode;
}

ApiAnswer BoardPage::Render(const std::string& board, const std::optional<std::string>& name) {
  // With maxTop 50 this asks for 50 rows, with 500 for kPageRows, 100.
  const ApiAnswer top = api_.Top(board, std::to_string(std::min(kPageRows, config_.limits.maxTop)));
  if (top.status != 200) return top;
  const ApiAnswer count = api_.Count(board);
  if (count.status != 200) return count;
  BoardPageView view;
  view.boardCode = board;
  const json entries = json::parse(top.body).at("entries");
  for (const json& entry : entries) view.rows.push_back(RowOf(entry));
  view.entryCount = json::parse(count.body).at("count").get<int64_t>();
  // An empty name counts as only spaces, so "?name=" shows no search.
  if (name && !OnlySpaces(*name)) {
    const ApiAnswer found = api_.Entry(board, name);
    // The board has already passed Top and Count, so a 400 here is put down to the name and shown
    // in the page.
    if (found.status != 200 && found.status != 400) return found;
    PageSearch search{*name, std::nullopt, found.status == 400};
    if (found.status == 200) {
      const json entry = json::parse(found.body).at("entry");
      if (!entry.is_null()) search.found = RowOf(entry);
    }
    view.search = std::move(search);
  }
  return {200, "text/html; charset=utf-8", BoardPageHtml(view)};
}

}  // namespace sv::server
