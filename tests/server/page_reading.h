#pragma once
// Reading the leaderboard page's markup in tests, as the server sends it or as a browser dumps it.
#include <string>
#include <vector>

namespace sv::server::testing {

inline size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The data-rank of each standings row, in page order (the head row has none).
inline std::vector<int> RowRanks(const std::string& page) {
  std::vector<int> ranks;
  const std::string mark = " data-rank=\"";
  for (size_t at = page.find("<tr"); at != std::string::npos; at = page.find("<tr", at + 1)) {
    const size_t rank = page.find(mark, at);
    if (rank == std::string::npos || rank > page.find('>', at)) continue;
    ranks.push_back(std::stoi(page.substr(rank + mark.size())));
  }
  return ranks;
}

inline std::vector<int> RanksFromOne(int count) {
  std::vector<int> ranks;
  for (int i = 1; i <= count; ++i) ranks.push_back(i);
  return ranks;
}

// The search result's section of a page, without its closing tag.
inline std::string ResultSection(const std::string& page) {
  const size_t from = page.find("<section id=\"result\"");
  if (from == std::string::npos) return "";
  return page.substr(from, page.find("</section>", from) - from);
}

}  // namespace sv::server::testing
