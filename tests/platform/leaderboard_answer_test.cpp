/*
 * Checks the readers that turn the text of a leaderboard answer into values the game can show: one
 * entry, a sorted list of bounded length, cleaned text and the reason for a refusal. They work on
 * plain strings, so the cases are tables of input and expected result. A bad entry makes a
 * single-entry answer unusable, whereas in a list it is left out and the others stay.
 */
#include "platform/leaderboard_answer.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

const std::string kAnn = R"({"position":2,"name":"Ann","score":120,"seconds":9,"text":"hi","date":"2026-12-24 18:30:05"})";

TEST(LeaderboardAnswer, EntryAnswers) {
  struct Row {
    std::string body;
    // False means no value at all. That differs from a null entry, which is a usable answer with
    // an empty name, score 0 and position 0.
    bool usable;
    std::string name;
    int32_t score;
    int32_t position;
  };
  // The number rows sit on the limits: score 2147483647 is the largest int32_t and is kept, while
  // 2147483648 and -1 make the answer unusable instead of being wrapped or clamped. Position 0 is
  // refused, as places start at 1.
  const Row rows[] = {
      {R"({"entry":)" + kAnn + "}", true, "Ann", 120, 2},
      {R"({"entry":)" + kAnn + R"(,"improved":false})", true, "Ann", 120, 2},
      {R"({"entry":null})", true, "", 0, 0},
      {R"({"entry":{"position":1,"name":"Max","score":2147483647}})", true, "Max", 2147483647, 1},
      {"", false, "", 0, 0},
      {"not json", false, "", 0, 0},
      {R"({"entry":)", false, "", 0, 0},  // cut short
      {"[]", false, "", 0, 0},
      {"{}", false, "", 0, 0},
      {R"({"entry":7})", false, "", 0, 0},
      {R"({"entry":{"position":1,"name":"A","score":-1}})", false, "", 0, 0},
      {R"({"entry":{"position":1,"name":"A","score":2147483648}})", false, "", 0, 0},
      {R"({"entry":{"position":1,"name":"A","score":1e30}})", false, "", 0, 0},
      {R"({"entry":{"position":1,"name":"A","score":"5"}})", false, "", 0, 0},
      {R"({"entry":{"position":0,"name":"A","score":5}})", false, "", 0, 0},
      {R"({"entry":{"position":1,"score":5}})", false, "", 0, 0},
      {R"({"entry":{"position":1,"name":"","score":5}})", false, "", 0, 0},
      {std::string(2 << 20, ' ') + "{}", false, "", 0, 0},
  };
  for (const Row& row : rows) {
    // Cut to 80 bytes because the last row's body is over two million bytes long.
    SCOPED_TRACE(row.body.substr(0, 80));
    auto entry = ReadEntryAnswer(row.body);
    ASSERT_EQ(entry.has_value(), row.usable);
    if (!entry) continue;
    EXPECT_EQ(entry->playerName, row.name);
    EXPECT_EQ(entry->score, row.score);
    EXPECT_EQ(entry->position, row.position);
    EXPECT_FALSE(entry->error);
  }
  auto ann = ReadEntryAnswer(R"({"entry":)" + kAnn + "}");
  EXPECT_EQ(ann->seconds, 9);
  EXPECT_EQ(ann->shortText, "hi");
  EXPECT_EQ(ann->dateText, "2026-12-24 18:30:05");
}

TEST(LeaderboardAnswer, TopAnswerIsSortedBoundedAndDropsBadEntries) {
  // The score decides the order, not the position field or the order of arrival: 900, 50, 5 puts
  // Mid, with position 4, ahead of Low, with position 2.
  auto top = ReadTopAnswer(R"({"entries":[
      {"position":2,"name":"Low","score":5},
      {"position":1,"name":"High","score":900},
      {"position":3,"name":"Bad","score":-4},
      "junk",
      {"position":4,"name":"Mid","score":50}]})");
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 3u);
  EXPECT_EQ((*top)[0].playerName, "High");
  EXPECT_EQ((*top)[1].playerName, "Mid");
  EXPECT_EQ((*top)[2].playerName, "Low");

  std::string many = R"({"entries":[)";
  // The comma goes before each entry but the first, which keeps the JSON valid, so it is the cap
  // that decides the size and not a failed parse.
  for (int i = 0; i < 5000; ++i) many += std::string(i ? "," : "") + R"({"position":1,"name":"p","score":1})";
  many += "]}";
  EXPECT_EQ(ReadTopAnswer(many)->size(), kMaxListEntries);

  // An empty list is a good answer and has a value; the bodies in the loop below give none.
  EXPECT_TRUE(ReadTopAnswer(R"({"entries":[]})")->empty());
  for (const char* bad : {"", "{}", R"({"entries":{}})", R"({"entries":[)", "<html>busy</html>"}) {
    EXPECT_FALSE(ReadTopAnswer(bad).has_value()) << bad;
  }
}

TEST(LeaderboardAnswer, TextsAreMadeSafeToShow) {
  struct Row {
    std::string raw;
    std::string shown;
  };
  // A control character becomes one question mark, and so does each byte that is not valid UTF-8:
  // the two bytes left of a cut three-byte character give two. The right-to-left override is valid
  // UTF-8, so its three bytes give a single one.
  const Row rows[] = {
      {"Ann", "Ann"},
      {"<b>Ann</b>", "<b>Ann</b>"},  // shown as the letters it is, never interpreted
      {"a\nb\tc", "a?b?c"},
      {std::string("nul\0x", 5), "nul?x"},
      {"Zoë ☆", "Zoë ☆"},
      {"bad\xff\xfe", "bad??"},
      {"cut\xe2\x98", "cut??"},
      {"rtl\xe2\x80\xae!", "rtl?!"},
      {std::string(100, 'a'), std::string(10, 'a')},
  };
  // With the limit of 10, the tagged name fits exactly and stays whole, while the 100 letters are
  // cut.
  for (const Row& row : rows) EXPECT_EQ(SafeToShow(row.raw, 10), row.shown) << row.raw;
}

// A refusal's reason comes from a {"error": REASON} body or, from older servers, the plain body.
TEST(LeaderboardAnswer, RefusalsGiveTheServersReason) {
  struct Row {
    int status;
    std::string body;
    std::string reason;  // RefusalReason
    std::string shown;   // ReadRefusal
  };
  // The reason is raw and keeps its line break; the shown text is cleaned. An error that is not a
  // string makes the whole body the reason, an empty body gives a text built from the status, and
  // for the 503 row nothing is shown although a reason was read.
  const Row rows[] = {
      {409, R"({"error":"name: owned by another player"})", "name: owned by another player",
       "name: owned by another player"},
      {403, R"({"error":"player banned"})", "player banned", "player banned"},
      {400, "name required", "name required", "name required"},
      {401, R"({"error":"bad\nline"})", "bad\nline", "bad?line"},
      {400, R"({"error":7})", R"({"error":7})", R"({"error":7})"},
      {429, "", "", "refused (HTTP 429)"},
      {503, R"({"error":"storage unavailable"})", "storage unavailable", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    EXPECT_EQ(RefusalReason(row.body), row.reason);
    EXPECT_EQ(ReadRefusal(row.status, row.body), row.shown);
  }
}

}  // namespace
}  // namespace sv
