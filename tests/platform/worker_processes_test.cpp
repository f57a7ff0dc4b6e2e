/*
 * Checks splitting a range of items over worker processes and collecting one result per share.
 * Each worker gets a half-open range and returns a vector; a share whose worker died comes back
 * empty.
 */
#include "platform/worker_processes.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sv {
namespace {

// Includes begin and excludes end, so adjoining shares join without gaps or repeats.
std::vector<int32_t> Squares(int64_t begin, int64_t end) {
  std::vector<int32_t> out;
  for (int64_t i = begin; i < end; ++i) out.push_back(static_cast<int32_t>(i * i));
  return out;
}

TEST(WorkerProcessesTest, SharesComeBackInOrderWhateverTheWorkerCount) {
  // Ten items do not divide evenly by 3 or 7, which tests uneven shares.
  for (int workers : {1, 3, 7}) {
    const auto shares = RunInWorkerProcesses(10, workers, Squares);
    std::vector<int32_t> all;
    for (const auto& share : shares) {
      ASSERT_TRUE(share) << workers << " workers";
      all.insert(all.end(), share->begin(), share->end());
    }
    EXPECT_EQ(all, Squares(0, 10)) << workers << " workers";
  }
  EXPECT_EQ(RunInWorkerProcesses(2, 5, Squares).size(), 2u) << "no more workers than items";
}

TEST(WorkerProcessesTest, AWorkerThatDiesLosesOnlyItsShare) {
  const auto shares = RunInWorkerProcesses(9, 3, [](int64_t begin, int64_t end) {
    // Nine items over three workers give ranges starting at 0, 3 and 6, so only the middle one
    // exits here.
    if (begin == 3) std::_Exit(3);  // the middle worker dies before it answers
    return Squares(begin, end);
  });
  ASSERT_EQ(shares.size(), 3u);
  EXPECT_EQ(shares[0], Squares(0, 3));
  EXPECT_FALSE(shares[1]);
  EXPECT_EQ(shares[2], Squares(6, 9));
}

}  // namespace
}  // namespace sv
