// The memory deck: three records per picture, a shuffle that keeps every record, the rows and
// the table positions.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "minigames/memory/memory_deck.h"

namespace sv::test {
namespace {

// Makes n distinct pictures named by index, so a record's texture can be checked against its
// number.
std::vector<Texture> Pictures(size_t n) {
  std::vector<Texture> out;
  for (size_t i = 0; i < n; ++i) out.push_back({"pic" + std::to_string(i), {200, 200}});
  return out;
}

TEST(MemoryDeck, ThreeRecordsOfEachPictureInPictureOrder) {
  const int32_t kValues[] = {10, 20, 50};
  const auto deck = DeckOf(Pictures(3), {10, 20, 50});
  ASSERT_EQ(deck.size(), 9u);
  for (size_t j = 0; j < deck.size(); ++j) {
    // Division by 3 maps records 0 to 2 to picture 0, 3 to 5 to picture 1 and 6 to 8 to picture 2.
    EXPECT_EQ(deck[j].number, static_cast<int32_t>(j / 3));
    EXPECT_EQ(deck[j].texture.name, "pic" + std::to_string(j / 3));
    EXPECT_EQ(deck[j].cardValue, kValues[j / 3]);
  }
  EXPECT_TRUE(DeckOf({}, {}).empty());
  // Two pictures share a one-entry value list, so the last record, of picture 1, has no value to
  // take.
  const auto unvalued = DeckOf(Pictures(2), {7});
  EXPECT_EQ(unvalued.back().cardValue, 0) << "a picture without a value is worth nothing";
}

TEST(MemoryDeck, ShuffleMovesEveryRecordOnceAndFollowsTheSeed) {
  const auto deck = DeckOf(Pictures(9), {1, 2, 3, 4, 5, 6, 7, 8, 9});
  Random a(7), b(7), c(8);
  const auto first = Reshuffled(deck, a);
  ASSERT_EQ(first.size(), deck.size());
  std::map<int32_t, int> counts;
  for (const auto& card : first) ++counts[card.number];
  // With 27 records in total and three for each number found, there must be nine numbers, so no
  // picture can be missing either.
  for (const auto& [number, count] : counts) EXPECT_EQ(count, 3) << "picture " << number;
  EXPECT_EQ(first, Reshuffled(deck, b)) << "same seed, same deal";
  // The generators are seeded with fixed numbers, so these inequalities give the same result on
  // each run.
  EXPECT_NE(first, Reshuffled(deck, c));
  EXPECT_NE(first, deck);
}

TEST(MemoryDeck, ShuffleDrawsFromWhatIsLeft) {
  // The draw k is uniform over the remaining records: every record can come first.
  const auto deck = DeckOf(Pictures(2), {1, 2});
  std::map<int32_t, int> firstNumber;
  // One generator serves the 600 shuffles, so each continues the sequence; a new one per round
  // would repeat the same deal.
  Random random(3);
  for (int i = 0; i < 600; ++i) ++firstNumber[Reshuffled(deck, random).front().number];
  // About 300 are expected for each picture, so 200 leaves wide room for chance and still catches
  // a strong bias.
  EXPECT_GT(firstNumber[0], 200);
  EXPECT_GT(firstNumber[1], 200);
}

TEST(MemoryDeck, RowsOfThree) {
  // A started row counts as a whole one: 4 cards need 2 rows.
  const std::pair<size_t, size_t> cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {9, 3}, {18, 6}, {27, 9}};
  for (const auto& [count, rows] : cases) EXPECT_EQ(TableRows(count), rows) << count << " cards";
}

TEST(MemoryDeck, TablePositions) {
  struct Case {
    size_t index, count;
    Vec3 at;
  };
  // Columns and rows are 1.17 apart, with the first column at x -1.18. The first row lies at -0.03
  // minus half the number of rows: -1.53 for 3 rows and -3.03 for 6. Card 3 of 4 is in the second
  // of 2 rows, at -1.03 + 1.17 = 0.14.
  const Case cases[] = {
      {0, 9, {-1.18f, 0, -1.53f}}, {1, 9, {-0.01f, 0, -1.53f}}, {2, 9, {1.16f, 0, -1.53f}},
      {3, 9, {-1.18f, 0, -0.36f}}, {8, 9, {1.16f, 0, 0.81f}},   {0, 18, {-1.18f, 0, -3.03f}},
      {17, 18, {1.16f, 0, 2.82f}}, {3, 4, {-1.18f, 0, 0.14f}},
  };
  for (const Case& c : cases) {
    const Vec3 p = TablePosition(c.index, c.count);
    EXPECT_NEAR(p.x, c.at.x, 1e-5) << c.index << " of " << c.count;
    EXPECT_EQ(p.y, 0);
    EXPECT_NEAR(p.z, c.at.z, 1e-5) << c.index << " of " << c.count;
  }
}

}  // namespace
}  // namespace sv::test
