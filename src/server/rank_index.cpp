/*
 * Answers rank queries from one sorted tree per board. Place and Remove change a tree under the
 * exclusive lock, while Position and Size share the lock. The trees cannot be searched by name
 * alone, so callers must pass the exact score an entry was placed with.
 */
#include "server/rank_index.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <mutex>
#include <utility>

namespace sv::server {
namespace {

// (-score, name): the tree's order is the board's order.
using Key = std::pair<int64_t, std::string>;
using OrderTree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;

}  // namespace

struct RankIndex::Board {
  OrderTree tree;
};

// Constructor and destructor are defined here because the map's unique_ptr needs the complete
// Board.
RankIndex::RankIndex() = default;
RankIndex::~RankIndex() = default;

void RankIndex::Place(const std::string& board, const std::string& name, int64_t score, const int64_t* previous) {
  std::unique_lock lock(mutex_);
  auto& slot = boards_[board];
  if (!slot) slot = std::make_unique<Board>();
  // With a wrong previous score the old key would stay and the name would count twice.
  if (previous) slot->tree.erase(Key{-*previous, name});
  slot->tree.insert(Key{-score, name});
}

void RankIndex::Remove(const std::string& board, const std::string& name, int64_t score) {
  std::unique_lock lock(mutex_);
  const auto found = boards_.find(board);
  if (found != boards_.end()) found->second->tree.erase(Key{-score, name});
}

int64_t RankIndex::Position(const std::string& board, const std::string& name, int64_t score) const {
  std::shared_lock lock(mutex_);
  const auto found = boards_.find(board);
  if (found == boards_.end()) return 1;
  // order_of_key counts the keys strictly before this one, which need not be in the tree itself.
  // With cy at 90 and al and bo at 50, bo has two before it and gets position 3.
  return static_cast<int64_t>(found->second->tree.order_of_key(Key{-score, name})) + 1;
}

int64_t RankIndex::Size(const std::string& board) const {
  std::shared_lock lock(mutex_);
  const auto found = boards_.find(board);
  return found == boards_.end() ? 0 : static_cast<int64_t>(found->second->tree.size());
}

}  // namespace sv::server
