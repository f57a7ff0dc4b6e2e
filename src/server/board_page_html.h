#pragma once
// The public leaderboard page as HTML. The server renders it whole — standings, search result and
// all — so that it reads without scripts; its script only refreshes the parts named by id
// ("summary", "result", "standings", "updated"). Every stored or requested text is escaped. The
// style, script and fonts are the server's own (board_page_assets.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sv::server {

struct PageRow {
  int64_t position = 0;  // 1-based
  std::string name;
  int64_t score = 0;
};

// A search for a name with `?name=`.
struct PageSearch {
  std::string query;             // as the request gave it
  std::optional<PageRow> found;  // the name's entry; nothing when the board has none
  bool refused = false;          // the query is no name a player could have
};

struct BoardPageView {
  std::string boardCode;  // the public code the search form asks
  std::vector<PageRow> rows;  // best first
  int64_t entryCount = 0;     // entries on the whole board
  std::optional<PageSearch> search;
};

inline constexpr int kPageRows = 100;  // the page shows the board's best hundred

std::string BoardPageHtml(const BoardPageView& view);

// `value` with its thousands grouped: 1234567 -> "1,234,567".
std::string GroupedNumber(int64_t value);

}  // namespace sv::server
