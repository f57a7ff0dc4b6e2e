/*
 * Runs one set of expectations against each kind of leaderboard store, so that both rank, replace
 * and look up entries alike. Tests submit entries through the store interface, then compare three
 * views of the result: the answer to Submit, a lookup by name, and the ordered top list. Later
 * tests add several threads and a reopened store, where positions must still match the order of
 * the board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "store_kinds.h"

namespace sv::server::testing {
namespace {

constexpr const char* kBoard = "00112233445566778899aabb";
constexpr const char* kOtherBoard = "ffeeddccbbaa998877665544";

// The time is a fixed default rather than the clock, so whole entries can be compared for
// equality.
BoardEntry Entry(std::string name, int64_t score, int64_t seconds = 0, std::string text = "", int64_t at = 1000) {
  return {std::move(name), score, seconds, std::move(text), at};
}

std::vector<std::string> NamesOf(const std::vector<RankedEntry>& top) {
  std::vector<std::string> names;
  for (const auto& r : top) names.push_back(r.entry.name);
  return names;
}

using LeaderboardStoreTest = StoreTest;
SV_BOTH_STORES(LeaderboardStoreTest);

TEST_P(LeaderboardStoreTest, EmptyBoardHasNoEntries) {
  EXPECT_TRUE(store().Top(kBoard, 18).empty());
  EXPECT_FALSE(store().Find(kBoard, "Ann").has_value());
  EXPECT_EQ(store().Count(kBoard), 0);
}

// Each row submits in order; the entry then stored for the name is checked.
TEST_P(LeaderboardStoreTest, AnEntryKeepsItsBestScore) {
  struct Row {
    BoardEntry submit;
    bool improved;
    BoardEntry stored;
  };
  // Whole entries are compared, so a refused submit must leave seconds, text and time alone as
  // well as the score. An equal score is no improvement: the third row keeps "first" and 1000
  // instead of taking "equal" and 3000.
  const Row rows[] = {
      {Entry("Ann", 100, 5, "first", 1000), true, Entry("Ann", 100, 5, "first", 1000)},
      {Entry("Ann", 90, 9, "lower", 2000), false, Entry("Ann", 100, 5, "first", 1000)},
      {Entry("Ann", 100, 7, "equal", 3000), false, Entry("Ann", 100, 5, "first", 1000)},
      {Entry("Ann", 150, 8, "better", 4000), true, Entry("Ann", 150, 8, "better", 4000)},
      {Entry("Ann", 0, 0, "", 5000), false, Entry("Ann", 150, 8, "better", 4000)},
      {Entry("Ann", 2147483647, 2147483647, "top", 6000), true, Entry("Ann", 2147483647, 2147483647, "top", 6000)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.submit.text);
    const SubmitOutcome out = store().Submit(kBoard, row.submit);
    EXPECT_EQ(out.improved, row.improved);
    EXPECT_EQ(out.stored.entry, row.stored);
    EXPECT_EQ(out.stored.position, 1);
    // Looks the entry up again, since Submit could return the right answer and still have stored
    // something else.
    EXPECT_EQ(store().Find(kBoard, "Ann")->entry, row.stored);
  }
  EXPECT_EQ(store().Count(kBoard), 1);
}

TEST_P(LeaderboardStoreTest, OrderIsScoreThenNameAndPositionsAgree) {
  // Submitted out of order on purpose: Cid comes before Abe at 50, so a store that broke ties by
  // arrival would fail. Dan shows that a score of 0 still earns a place.
  for (const auto& e : {Entry("Cid", 50), Entry("Bea", 70), Entry("Abe", 50), Entry("Dan", 0), Entry("Eve", 70)}) {
    store().Submit(kBoard, e);
  }
  const auto top = store().Top(kBoard, 18);
  EXPECT_EQ(NamesOf(top), (std::vector<std::string>{"Bea", "Eve", "Abe", "Cid", "Dan"}));
  for (size_t i = 0; i < top.size(); ++i) {
    // Positions start at 1 and are not shared by ties: Bea and Eve both have 70 but stand at 1 and
    // 2.
    EXPECT_EQ(top[i].position, static_cast<int64_t>(i) + 1);
    EXPECT_EQ(store().Find(kBoard, top[i].entry.name)->position, top[i].position) << top[i].entry.name;
  }
  EXPECT_EQ(NamesOf(store().Top(kBoard, 2)), (std::vector<std::string>{"Bea", "Eve"}));
}

TEST_P(LeaderboardStoreTest, NamesAreStoredLiterallyAndExactly) {
  // The quote and the wildcards must be plain data to the store. Were "a%" treated as a pattern,
  // the lookup below would match "a%b_c*"; "ann" and "Ann" must remain two entries.
  const std::vector<std::string> names{"x'); DROP TABLE e;--", "Zoë ☆", "ann", "Ann", "a%b_c*"};
  for (size_t i = 0; i < names.size(); ++i) store().Submit(kBoard, Entry(names[i], static_cast<int64_t>(i)));
  for (const auto& name : names) EXPECT_EQ(store().Find(kBoard, name)->entry.name, name);
  EXPECT_FALSE(store().Find(kBoard, "ANN").has_value());
  EXPECT_FALSE(store().Find(kBoard, "a%").has_value());
  EXPECT_EQ(store().Count(kBoard), static_cast<int64_t>(names.size()));
}

TEST_P(LeaderboardStoreTest, BoardsAreSeparate) {
  store().Submit(kBoard, Entry("Ann", 10));
  store().Submit(kOtherBoard, Entry("Ann", 99));
  store().Submit(kOtherBoard, Entry("Bob", 5));
  EXPECT_EQ(store().Find(kBoard, "Ann")->entry.score, 10);
  EXPECT_EQ(store().Count(kBoard), 1);
  EXPECT_EQ(store().Count(kOtherBoard), 2);
  EXPECT_FALSE(store().Find(kBoard, "Bob").has_value());
}

// On Redis two stores on the same data stand for two server processes; an SQLite file serves one
// server, so there all threads share one store.
TEST_P(LeaderboardStoreTest, ConcurrentSubmitsAllLand) {
  auto second = GetParam() == StoreKind::Redis ? OpenAnother() : nullptr;
  LeaderboardStore& other = second ? *second : store();
  constexpr int kThreads = 8, kEach = 60;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    LeaderboardStore& s = t % 2 ? other : store();
    // `t` is captured by value because the loop changes it while earlier threads are still
    // running.
    threads.emplace_back([&s, t] {
      for (int i = 0; i < kEach; ++i) s.Submit(kBoard, Entry("p" + std::to_string(t) + "-" + std::to_string(i), i));
      // The same name from every thread: the best score must win.
      for (int i = 0; i < kEach; ++i) s.Submit(kBoard, Entry("shared", t * 1000 + i));
    });
  }
  for (auto& t : threads) t.join();
  // 8 threads with 60 names of their own make 480 entries, and "shared" adds one more: 481.
  EXPECT_EQ(store().Count(kBoard), kThreads * kEach + 1);
  // The highest shared score comes from the last thread's last round, 7 * 1000 + 59 = 7059. The
  // other names reach 59 at most, which puts "shared" first.
  EXPECT_EQ(other.Find(kBoard, "shared")->entry.score, (kThreads - 1) * 1000 + kEach - 1);
  EXPECT_EQ(store().Find(kBoard, "shared")->position, 1);
  // Every position agrees with the order of the whole board.
  const auto all = store().Top(kBoard, kThreads * kEach + 1);
  // A lookup for each 37th entry samples 13 of the 481 positions, spread from index 0 to 444.
  for (size_t i = 0; i < all.size(); i += 37) {
    EXPECT_EQ(store().Find(kBoard, all[i].entry.name)->position, static_cast<int64_t>(i) + 1) << all[i].entry.name;
  }
}

TEST_P(LeaderboardStoreTest, DataAndPositionsSurviveReopening) {
  // All fields get values that differ from the defaults, so one lost on reopening shows up in the
  // comparison.
  store().Submit(kBoard, Entry("Ann", 42, 3, "kept", 77));
  store().Submit(kBoard, Entry("Bob", 50));
  store().Submit(kBoard, Entry("Cid", 42));
  store().Submit(kOtherBoard, Entry("Ann", 1));
  Reopen();
  EXPECT_EQ(store().Find(kBoard, "Ann")->entry, Entry("Ann", 42, 3, "kept", 77));
  // Bob's 50 leads, and the tie at 42 goes to Ann by name, giving positions 1, 2 and 3. They are
  // read before anything new is submitted, so they come from the reopened data alone.
  EXPECT_EQ(store().Find(kBoard, "Ann")->position, 2);
  EXPECT_EQ(store().Find(kBoard, "Cid")->position, 3);
  // A better score after reopening moves the name past the ones it now beats.
  EXPECT_EQ(store().Submit(kBoard, Entry("Cid", 60)).stored.position, 1);
  EXPECT_EQ(store().Find(kBoard, "Bob")->position, 2);
  // Cid's move on the first board must not shift anything on the other one.
  EXPECT_EQ(store().Find(kOtherBoard, "Ann")->position, 1);
}

}  // namespace
}  // namespace sv::server::testing
