// Players, name ownership and moderation in the store, the same on SQLite and Redis.
#include <gtest/gtest.h>

#include "server/audit_log.h"
#include "server/player_token.h"
#include "store_kinds.h"
#include "test_players.h"

namespace sv::server::testing {
namespace {

// The two codes differ, so a test can act on one board and show that the other is left alone.
constexpr const char* kBoard = "00112233445566778899aabb";
constexpr const char* kOtherBoard = "ffeeddccbbaa998877665544";

// An empty owner makes an entry that belongs to no player. Apart from name, score and owner each
// entry built here is alike, so a whole entry read back from the store can be compared with one
// built afresh.
BoardEntry Entry(const std::string& name, int64_t score, const std::string& owner) {
  return {name, score, 0, "", 1'700'000'000, owner};
}

// Asks for more entries than a test here posts, so a missing name means a hidden or removed entry
// and not a cut-off list. The store's order is kept, so comparing the result also checks the
// ranking.
std::vector<std::string> TopNames(LeaderboardStore& store) {
  std::vector<std::string> names;
  for (const auto& r : store.Top(kBoard, 100)) names.push_back(r.entry.name);
  return names;
}

using PlayerStoreTest = StoreTest;
SV_BOTH_STORES(PlayerStoreTest);

TEST_P(PlayerStoreTest, PlayersAreFoundByTheirSelectorOnTheirBoardOnly) {
  const NewPlayer made = MakePlayer(42);
  ASSERT_TRUE(store().AddPlayer(kBoard, made.record));
  EXPECT_EQ(store().PlayerBySelector(kBoard, made.record.selector), made.record);
  EXPECT_EQ(store().PlayerBySelector(kOtherBoard, made.record.selector), std::nullopt);
  // As long as a real selector, so the lookup comes back empty because nobody has it and not
  // because of its length.
  EXPECT_EQ(store().PlayerBySelector(kBoard, std::string(16, '0')), std::nullopt);
  // Each of these differs from the stored player in everything but the one field copied below, so
  // a refusal can only come from that field: id and selector must each be unique within a board.
  PlayerRecord sameId = MakePlayer(43).record, sameSelector = MakePlayer(44).record;
  sameId.id = made.record.id;
  sameSelector.selector = made.record.selector;
  EXPECT_FALSE(store().AddPlayer(kBoard, sameId));
  EXPECT_FALSE(store().AddPlayer(kBoard, sameSelector));
  EXPECT_TRUE(store().AddPlayer(kOtherBoard, made.record)) << "boards have players of their own";
  Reopen();
  EXPECT_EQ(store().PlayerBySelector(kBoard, made.record.selector), made.record);
}

// One board's submits in order: who owns a name decides who may post under it.
TEST_P(PlayerStoreTest, TheFirstPlayerToPostANameOwnsIt) {
  const std::string ann = AddTestPlayer(store(), kBoard).id, bob = AddTestPlayer(store(), kBoard).id;
  // storedScore and storedOwner count only where refusal is None; refused rows fill them with 0
  // and "".
  struct Row {
    BoardEntry submit;
    SubmitRefusal refusal;
    bool improved;
    int64_t storedScore;
    std::string storedOwner;
  };
  // The order matters, since each row meets what the rows before it left. "Old" starts unowned at
  // 50; bob's 1 does not beat that, yet makes him the owner, so ann's 60 is refused although it is
  // higher, and bob's 70 is taken.
  const std::vector<Row> rows = {
      {Entry("Old", 50, ""), SubmitRefusal::None, true, 50, ""},    // an entry from before players
      {Entry("Ann", 10, ann), SubmitRefusal::None, true, 10, ann},  // a new name is claimed
      {Entry("Ann", 99, bob), SubmitRefusal::NameOwned, false, 0, ""},
      {Entry("Ann", 99, ""), SubmitRefusal::NameOwned, false, 0, ""},
      {Entry("Ann", 5, ann), SubmitRefusal::None, false, 10, ann},  // the owner's best is kept
      {Entry("Ann", 20, ann), SubmitRefusal::None, true, 20, ann},
      {Entry("Old", 1, bob), SubmitRefusal::None, false, 50, bob},  // the first post claims an old entry
      {Entry("Old", 60, ann), SubmitRefusal::NameOwned, false, 0, ""},
      {Entry("Old", 70, bob), SubmitRefusal::None, true, 70, bob},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.submit.name + " " + std::to_string(row.submit.score) + " by " + row.submit.owner);
    const SubmitOutcome out = store().Submit(kBoard, row.submit);
    EXPECT_EQ(out.refusal, row.refusal);
    EXPECT_EQ(out.improved, row.improved);
    // A refused row is judged by its refusal and improved flag; that it changed nothing shows in a
    // later row. After the two refused 99s, ann's 5 still finds 10 stored.
    if (row.refusal == SubmitRefusal::None) {
      EXPECT_EQ(out.stored.entry.score, row.storedScore);
      EXPECT_EQ(out.stored.entry.owner, row.storedOwner);
    }
  }
  EXPECT_EQ(store().Find(kBoard, "Ann")->entry.owner, ann);
  EXPECT_EQ(store().Find(kBoard, "Old")->entry.owner, bob);
  Reopen();
  EXPECT_EQ(store().Find(kBoard, "Old")->entry.owner, bob);
  // 90 would beat the stored 70, so the refusal shows that ownership, and not just the score,
  // outlived the reopening.
  EXPECT_EQ(store().Submit(kBoard, Entry("Old", 90, ann)).refusal, SubmitRefusal::NameOwned);
}

TEST_P(PlayerStoreTest, ABannedPlayersEntriesAreHiddenUntilUnbanned) {
  const std::string eve = AddTestPlayer(store(), kBoard).id, ann = AddTestPlayer(store(), kBoard).id;
  store().Submit(kBoard, Entry("Eve", 90, eve));
  store().Submit(kBoard, Entry("Eve2", 80, eve));
  store().Submit(kBoard, Entry("Ann", 70, ann));
  store().Submit(kBoard, Entry("Old", 60, ""));
  const AuditRecord audit{1'700'000'100, "192.0.2.1", "ban", eve, ""};
  // The result is the number of entries this call hid, here "Eve" and "Eve2". It is 0 when the
  // player was already banned, and nullopt when the board has no such player.
  EXPECT_EQ(store().SetBanned(kBoard, eve, true, audit), 2);
  EXPECT_EQ(TopNames(store()), (std::vector<std::string>{"Ann", "Old"}));
  EXPECT_EQ(store().Find(kBoard, "Eve"), std::nullopt);
  // Ann's 70 stood third behind 90 and 80. Hidden entries take up no position, so she moves to 1.
  EXPECT_EQ(store().Find(kBoard, "Ann")->position, 1);
  EXPECT_EQ(store().Count(kBoard), 2);
  // "Eve3" is a name nobody owns, so only the ban can be the reason for this refusal.
  EXPECT_EQ(store().Submit(kBoard, Entry("Eve3", 100, eve)).refusal, SubmitRefusal::PlayerBanned);
  EXPECT_EQ(store().Submit(kBoard, Entry("Eve", 100, ann)).refusal, SubmitRefusal::NameOwned)
      << "a hidden name stays its owner's";
  EXPECT_EQ(store().SetBanned(kBoard, eve, true, audit), 0) << "banned twice hides nothing more";
  // Unlike Top, Listing includes hidden entries and flags them. By score the order is 90, 80, 70,
  // 60, which puts the two hidden ones at indexes 0 and 1.
  const std::vector<ListedEntry> listing = store().Listing(kBoard, 10);
  // Asserted, not expected, because the lines below index into the list.
  ASSERT_EQ(listing.size(), 4u);
  EXPECT_TRUE(listing[0].hidden && listing[1].hidden);
  EXPECT_EQ(listing[0].entry, Entry("Eve", 90, eve));
  EXPECT_FALSE(listing[2].hidden);
  Reopen();  // hidden entries stay hidden, and positions stay right, after a restart
  EXPECT_EQ(store().Find(kBoard, "Old")->position, 2);
  EXPECT_EQ(store().SetBanned(kBoard, eve, false, {1'700'000'200, "192.0.2.1", "unban", eve, ""}), 2);
  EXPECT_EQ(TopNames(store()), (std::vector<std::string>{"Eve", "Eve2", "Ann", "Old"}));
  EXPECT_EQ(store().Find(kBoard, "Old")->position, 4);
  // 95 beats the 90 that was kept through the ban, which also shows that an unbanned player may
  // post again.
  EXPECT_TRUE(store().Submit(kBoard, Entry("Eve", 95, eve)).improved);
  EXPECT_EQ(store().SetBanned(kBoard, std::string(24, 'a'), true, audit), std::nullopt) << "no such player";
  EXPECT_EQ(store().SetBanned(kOtherBoard, eve, true, audit), std::nullopt) << "the player is of another board";
}

TEST_P(PlayerStoreTest, RemovingAnEntryFreesItsName) {
  const std::string ann = AddTestPlayer(store(), kBoard).id, bob = AddTestPlayer(store(), kBoard).id;
  store().Submit(kBoard, Entry("Ann", 70, ann));
  store().Submit(kBoard, Entry("Zed", 10, ""));
  const AuditRecord audit{1'700'000'100, "local", "delete", "Ann", ""};
  // The removed entry is handed back whole; a second removal finds nothing and gives nullopt.
  EXPECT_EQ(store().RemoveEntry(kBoard, "Ann", audit), Entry("Ann", 70, ann));
  EXPECT_EQ(store().RemoveEntry(kBoard, "Ann", audit), std::nullopt);
  EXPECT_EQ(store().Count(kBoard), 1);
  EXPECT_EQ(store().Find(kBoard, "Zed")->position, 1);
  const SubmitOutcome taken = store().Submit(kBoard, Entry("Ann", 5, bob));
  EXPECT_EQ(taken.refusal, SubmitRefusal::None);
  // Bob's 5 ranks below Zed's 10. Had anything of the old 70 remained, "Ann" would still be first.
  EXPECT_EQ(taken.stored.position, 2);
  // The name "Ann" now belongs to bob, so the player ann has no entries left to hide, and the ban
  // itself still succeeds with 0.
  EXPECT_EQ(store().SetBanned(kBoard, ann, true, {1, "local", "ban", ann, ""}), 0) << "Ann's entry is gone";
  // A banned player's hidden entry can be removed too.
  store().Submit(kBoard, Entry("Bob", 30, bob));
  store().SetBanned(kBoard, bob, true, {1, "local", "ban", bob, ""});
  EXPECT_EQ(store().RemoveEntry(kBoard, "Bob", audit), Entry("Bob", 30, bob));
  // Bob had two entries hidden, "Ann" at 5 and "Bob" at 30. The second was removed while hidden,
  // so lifting the ban brings back one.
  EXPECT_EQ(store().SetBanned(kBoard, bob, false, {1, "local", "unban", bob, ""}), 1) << "only \"Ann\" is left";
  EXPECT_EQ(TopNames(store()), (std::vector<std::string>{"Zed", "Ann"}));
}

// Each step writes its row with what it changed, in the same words on both stores.
TEST_P(PlayerStoreTest, EveryModerationStepIsAudited) {
  const std::string eve = AddTestPlayer(store(), kBoard).id;
  store().Submit(kBoard, Entry("Eve", 90, eve));
  store().Submit(kBoard, Entry("Old", 60, ""));
  // The times run from 100 to 107 so that each row in the trail can be told apart. The last field
  // is passed empty, and the store fills it with the outcome.
  store().SetBanned(kBoard, eve, true, {100, "192.0.2.1", "ban", eve, ""});
  store().SetBanned(kBoard, eve, true, {101, "192.0.2.1", "ban", eve, ""});
  store().RemoveEntry(kBoard, "Old", {102, "local", "delete", "Old", ""});
  // "Eve" is removed while hidden, which is why the unban at 104 reports no entries shown.
  store().RemoveEntry(kBoard, "Eve", {103, "local", "delete", "Eve", ""});
  store().SetBanned(kBoard, eve, false, {104, "2001:db8::1", "unban", eve, ""});
  store().SetBanned(kBoard, eve, false, {105, "2001:db8::1", "unban", eve, ""});
  store().RemoveEntry(kBoard, "Nobody", {106, "local", "delete", "Nobody", ""});       // nothing changed
  store().SetBanned(kBoard, std::string(24, 'b'), true, {107, "local", "ban", "x", ""});  // nobody to ban
  // Newest first. The repeated ban at 101 and unban at 105 have rows although they changed
  // nothing, while 106 and 107, which found no entry or player, have none.
  const std::vector<AuditRecord> expected = {
      {105, "2001:db8::1", "unban", eve, "was not banned"},
      {104, "2001:db8::1", "unban", eve, "unbanned, entries shown: 0"},
      {103, "local", "delete", "Eve", "removed: score 90, owner " + eve},
      {102, "local", "delete", "Old", "removed: score 60, owner none"},
      {101, "192.0.2.1", "ban", eve, "already banned"},
      {100, "192.0.2.1", "ban", eve, "banned, entries hidden: 1"},
  };
  EXPECT_EQ(store().AuditTrail(kBoard, 100), expected);
  // A limit keeps the newest rows, here 105 and 104.
  EXPECT_EQ(store().AuditTrail(kBoard, 2), std::vector<AuditRecord>(expected.begin(), expected.begin() + 2));
  EXPECT_TRUE(store().AuditTrail(kOtherBoard, 100).empty());
  Reopen();
  EXPECT_EQ(store().AuditTrail(kBoard, 100).size(), expected.size());
}

}  // namespace
}  // namespace sv::server::testing
