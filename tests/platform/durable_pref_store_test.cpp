// The write-through store over a file that can refuse: what the setters report, what reads see,
// when a refused change is tried again, and what reaches the file in the end.
#include "platform/durable_pref_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"

namespace sv {
namespace {

using namespace std::chrono_literals;
using Clock = DurablePrefStore::Clock;

// A file that keeps what it is given while it is accepting, and counts every attempt.
struct FakeFile : PrefFile {
  // The store owns its FakeFile and destroys it, so the record lives outside, in the test, where
  // it can still be checked after store.reset().
  struct State {
    bool accepting = true;
    int attempts = 0;
    int checkpoints = 0;
    std::vector<std::vector<PrefChange>> commits;  // the accepted ones, in order
    std::chrono::milliseconds lockWait{0};
  };
  explicit FakeFile(State& state) : state(state) {}
  bool Commit(const std::vector<PrefChange>& changes) override {
    // Refused attempts count as well, which lets a test tell a refusal from a pause in which the
    // file was not tried at all.
    ++state.attempts;
    if (!state.accepting) return false;
    state.commits.push_back(changes);
    return true;
  }
  bool Checkpoint() override {
    ++state.checkpoints;
    return true;
  }
  void SetLockWait(std::chrono::milliseconds wait) override { state.lockWait = wait; }
  State& state;
};

// Lists the keys of a commit in their order; a change without a value is a deletion.
std::vector<std::string> Keys(const std::vector<PrefChange>& changes) {
  std::vector<std::string> keys;
  for (const PrefChange& change : changes) keys.push_back(change.key + (change.value ? "" : " deleted"));
  return keys;
}

class DurablePrefStoreTest : public testing::Test {
 protected:
  void SetUp() override { log_.SetEcho(false); }
  // The store reads the time through the lambda, so a test passes the retry pause by moving now_
  // instead of sleeping. The store must be destroyed before file_ and log_, because its destructor
  // still writes to both.
  std::unique_ptr<DurablePrefStore> Make(StoredPrefs loaded = {}) {
    return std::make_unique<DurablePrefStore>(std::make_unique<FakeFile>(file_), std::move(loaded), &log_, "store",
                                              [this] { return now_; });
  }

  FakeFile::State file_;
  Log log_;
  Clock::time_point now_{};
};

TEST_F(DurablePrefStoreTest, ReadsComeFromWhatWasLoadedAndWhatWasSet) {
  auto store = Make({{"Coins", 500.0f}, {"Level", int32_t{3}}, {"Name", std::string("Ana")},
                     {"Odd", ForeignPref{"<null>"}}});
  EXPECT_EQ(store->GetFloat("Coins"), 500.0f);
  EXPECT_EQ(store->GetInt("Level"), 3);
  EXPECT_EQ(store->GetString("Name"), "Ana");
  // A foreign value is kept: it counts as present and can be described, though GetInt treats it as
  // absent.
  EXPECT_TRUE(store->HasKey("Odd"));
  EXPECT_EQ(store->GetInt("Odd", 7), 7) << "a foreign value reads as missing";
  EXPECT_EQ(store->Describe("Odd"), "<null>");
  EXPECT_EQ(store->GetInt("Coins", 7), 7) << "another type gives the fallback";
  EXPECT_TRUE(store->SetInt("Level", 4));
  EXPECT_EQ(store->GetInt("Level"), 4);
  EXPECT_EQ(file_.lockWait, DurablePrefStore::kFrameLockWait) << "a frame never waits long on a lock";
  EXPECT_EQ(file_.commits.size(), 1u) << "each accepted change is its own commit";
  EXPECT_FALSE(store->HoldsUnsavedChanges());
}

TEST_F(DurablePrefStoreTest, ARefusedChangeIsHeldSeenAndWrittenWithTheNextChangeAfterThePause) {
  auto store = Make();
  file_.accepting = false;
  EXPECT_FALSE(store->SetFloat("Coins", 490)) << "a refused write is not reported as kept";
  EXPECT_EQ(store->GetFloat("Coins"), 490) << "the game still sees its own value";
  EXPECT_TRUE(store->HoldsUnsavedChanges());
  EXPECT_EQ(file_.attempts, 1);

  // Within the pause the file is left alone: a burst of changes costs one attempt in all.
  now_ += DurablePrefStore::kRetryPause - 1ms;
  // The clock is 1 ms short of the pause, so these calls only change memory. Flush fails too and
  // makes no checkpoint, as the held changes have not reached the file.
  EXPECT_FALSE(store->SetFloat("Experience", 10));
  EXPECT_FALSE(store->SetFloat("Coins", 480));
  EXPECT_FALSE(store->DeleteKey("Old"));
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(file_.attempts, 1);
  EXPECT_EQ(file_.checkpoints, 0);

  // After the pause the next change tries again, still refused.
  now_ += 1ms;
  EXPECT_FALSE(store->SetInt("Level", 2));
  EXPECT_EQ(file_.attempts, 2);

  // The file takes changes again: everything held goes in one commit, newest value per key.
  file_.accepting = true;
  // The second refusal happened at the present now_, so a whole pause is added to be past it as
  // well.
  now_ += DurablePrefStore::kRetryPause;
  EXPECT_TRUE(store->SetInt("Level", 3));
  ASSERT_EQ(file_.commits.size(), 1u);
  // The order follows the latest change of each key. Coins came first with 490, but setting it to
  // 480 after Experience moves it behind that key; Level was 2, then 3, and stands last. The
  // deletion travels as an entry of its own, or Old would survive in the file.
  EXPECT_EQ(Keys(file_.commits[0]), (std::vector<std::string>{"Experience", "Coins", "Old deleted", "Level"}));
  EXPECT_EQ(file_.commits[0][1].value, PrefValue(480.0f));
  EXPECT_EQ(file_.commits[0][3].value, PrefValue(int32_t{3}));
  EXPECT_FALSE(store->HoldsUnsavedChanges());
  const auto lines = log_.TakeRecent();
  // Two attempts were refused, yet the trouble is logged once, and the second line closes it. The
  // 4 counts the keys held, not the six changes made to them.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "store: changes are held in memory and retried at the next save");
  EXPECT_EQ(lines[1], "store: saving again (4 held changes written)");
}

TEST_F(DurablePrefStoreTest, AFlushAfterThePauseWritesWhatIsHeldThenCheckpoints) {
  auto store = Make();
  file_.accepting = false;
  store->SetFloat("Coins", 1);
  // The store does not notice this by itself; it finds out by trying again, here through Flush.
  file_.accepting = true;
  now_ += DurablePrefStore::kRetryPause;
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(file_.commits.size(), 1u);
  EXPECT_EQ(file_.checkpoints, 1);
  EXPECT_FALSE(store->HoldsUnsavedChanges());
}

TEST_F(DurablePrefStoreTest, TheLastTryAtTheEndWaitsPatientlyAndIgnoresThePause) {
  auto store = Make();
  file_.accepting = false;
  store->SetFloat("Coins", 1);
  file_.accepting = true;  // the lock went away just now, within the pause
  // now_ has not moved since the refusal, so an ordinary change would still be held back here. The
  // destructor tries anyway, as there is no later chance.
  store.reset();
  ASSERT_EQ(file_.commits.size(), 1u);
  EXPECT_EQ(Keys(file_.commits[0]), std::vector<std::string>{"Coins"});
  EXPECT_EQ(file_.lockWait, DurablePrefStore::kFinalLockWait);
}

TEST_F(DurablePrefStoreTest, ChangesThatNeverReachTheFileAreLoggedAtTheEnd) {
  auto store = Make();
  file_.accepting = false;
  store->SetFloat("Coins", 1);
  store->SetInt("Level", 1);
  store.reset();
  const auto lines = log_.TakeRecent();
  ASSERT_FALSE(lines.empty());
  // The count is of the changes still held, one for each of the two keys.
  EXPECT_EQ(lines.back(), "store: 2 changes were never saved");
}

TEST_F(DurablePrefStoreTest, WithoutAFileNothingIsEverReportedKept) {
  DurablePrefStore store(nullptr, {}, &log_, "store", [this] { return now_; });
  for (int i = 0; i < 3; ++i) {
    // Each round waits out the pause, so the false results come from the absent file and not from
    // a pause still running.
    now_ += DurablePrefStore::kRetryPause;
    EXPECT_FALSE(store.SetFloat("Coins", static_cast<float>(i)));
    EXPECT_FALSE(store.Flush());
  }
  // Memory keeps working without a file: reads return the last value set, which is 2.
  EXPECT_EQ(store.GetFloat("Coins"), 2);
  EXPECT_TRUE(store.HoldsUnsavedChanges());
}

}  // namespace
}  // namespace sv
