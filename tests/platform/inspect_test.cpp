// Declared fields: the printed forms QA scripts rely on, setting from text, and paths into records
// and lists.
#include "platform/field_access.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

// One field for each plain kind of value. Inspect hands out every member by reference under a
// name, and that single function serves both printing and setting. The defaults are the values the
// printing test expects, so change the two together.
struct Sample {
  int32_t count = 3;
  float coins = 2.5f;
  bool spinning = false;
  std::string name = "Reel 0";
  std::vector<int32_t> face{1, 4, 2};
  std::vector<float> blanks{0, 0.5f, 0};
  Vec3 where{1, -2.25f, 0};
  void Inspect(FieldVisitor& v) {
    v.Field("count", count);
    v.Field("coins", coins);
    v.Field("spinning", spinning);
    v.Field("name", name);
    v.Field("face", face);
    v.Field("blanks", blanks);
    v.Field("where", where);
  }
};

TEST(InspectTest, NumbersPrintInTheirShortestRoundTripForm) {
  struct Case {
    float value;
    const char* text;
  };
  // Covers the edges of the format: negative zero loses its sign, 1e-7 uses an exponent while
  // 0.0001 and 1000000 are written out, and 0.38333333 keeps the eight digits needed to read back
  // the same float.
  const std::vector<Case> cases = {{1, "1"}, {2.5f, "2.5"}, {3000, "3000"}, {0.1f, "0.1"}, {-0.0f, "0"},
                                   {-50, "-50"}, {1e-7f, "1e-07"}, {0.38333333f, "0.38333333"},
                                   {100000, "100000"}, {1e6f, "1000000"}, {-200000, "-200000"},
                                   {123456.5f, "123456.5"}, {0.0001f, "0.0001"}};
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(InspectTest, EveryKindOfFieldPrints) {
  Sample s;
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"count", "3"},          {"coins", "2.5"},         {"spinning", "false"}, {"name", "Reel 0"},
      {"face", "[1,4,2]"},     {"blanks", "[0,0.5,0]"},  {"where", "[1,-2.25,0]"}};
  for (const auto& [field, text] : cases) EXPECT_EQ(PrintField(s, field).value_or("<none>"), text) << field;
  EXPECT_FALSE(PrintField(s, "missing").has_value());
}

TEST(InspectTest, SettingParsesTextOrReportsWhyNot) {
  Sample s;
  EXPECT_EQ(SetField(s, "count", "7"), "");
  EXPECT_EQ(SetField(s, "coins", "12.75"), "");
  EXPECT_EQ(SetField(s, "spinning", "true"), "");
  EXPECT_EQ(SetField(s, "face", "[5,8,5]"), "");
  // A vector is set here without brackets, although it prints with them, as in "[1,-2.25,0]".
  EXPECT_EQ(SetField(s, "where", "0,1,2"), "");
  EXPECT_EQ(s.count, 7);
  EXPECT_EQ(s.coins, 12.75f);
  EXPECT_TRUE(s.spinning);
  EXPECT_EQ(s.face, (std::vector<int32_t>{5, 8, 5}));
  EXPECT_EQ(s.where, (Vec3{0, 1, 2}));
  // SetField returns an empty string on success and otherwise the reason, which here quotes the
  // rejected text. "2.5" is refused for an integer and not cut to 2.
  EXPECT_EQ(SetField(s, "count", "2.5"), "not an integer: 2.5");
  EXPECT_EQ(SetField(s, "spinning", "maybe"), "not a boolean: maybe");
  EXPECT_EQ(SetField(s, "where", "1,2"), "not a vector: 1,2");
  EXPECT_EQ(SetField(s, "nothing", "1"), "no field nothing");
  EXPECT_EQ(s.count, 7) << "a failed set leaves the value";
}

enum class Suit : int32_t { Hearts, Spades };
// The names follow the order of the enumerators, so Spades, with value 1, prints as the second
// name. A new suit needs its name at the same place.
SV_ENUM_NAMES(Suit, "Hearts", "Spades")

struct Card {
  Suit suit = Suit::Hearts;
  int32_t rank = 1;
  void Inspect(FieldVisitor& v) {
    v.Field("suit", suit);
    // Both ends are allowed: 13 is taken, while 14 and 0 are refused.
    v.Field("rank", rank, Range(1, 13));
  }
};

// Nests records, a list of records, a colour, a read-only number and a limited list, so that paths
// have something to walk through. Its defaults are the values that refused sets must leave behind.
struct Hand {
  std::vector<Card> cards{Card{}, Card{Suit::Spades, 12}};
  Card top;
  Color tint{1, 0.5f, 0, 1};
  int32_t dealt = 2;
  std::vector<float> odds{0.5f, 0.25f};
  void Inspect(FieldVisitor& v) {
    v.Field("cards", cards);
    v.Field("top", top);
    v.Field("tint", tint);
    v.Field("dealt", dealt, kReadOnly);
    // On a list the limits hold for each element. "[0.1,2]" is refused as a whole because of the
    // 2, so the 0.1 is not stored either, while an empty list has nothing to break them.
    v.Field("odds", odds, Range(0, 1));
  }
};

TEST(InspectTest, RecordsListsAndEnumerationsPrintByPath) {
  Hand h;
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"cards", "[{suit=Hearts,rank=1},{suit=Spades,rank=12}]"},
      {"cards[1]", "{suit=Spades,rank=12}"},
      {"cards[1].suit", "Spades"},
      {"top.rank", "1"},
      {"tint", "[1,0.5,0,1]"},
      {"odds[1]", "0.25"},
      {"dealt", "2"},
  };
  for (const auto& [path, text] : cases) EXPECT_EQ(PrintField(h, path).value_or("<none>"), text) << path;
  // Each path fails in its own way: an index one past the end, a list used without an index, an
  // index on a record, a part of a colour, an unknown field, an index that is no number, and an
  // empty step between dots.
  for (const char* path : {"cards[2]", "cards.suit", "top[0]", "tint.r", "cards[1].colour", "cards[x]", "top..rank"})
    EXPECT_FALSE(PrintField(h, path).has_value()) << path;
}

TEST(InspectTest, SettingByPathChecksKindLimitsAndReadOnlyFields) {
  struct Case {
    const char* path;
    const char* text;
    const char* error;  // "" when the set is taken
    const char* shown;  // the field printed afterwards
    const char* after;  // its printed value: a refused set changes nothing
  };
  // The set path and the shown path differ only in the last row, because cards[5] does not exist
  // and a neighbour has to prove that nothing changed.
  const Case cases[] = {
      {"cards[0].suit", "Spades", "", "cards[0].suit", "Spades"},
      {"cards[0].suit", "Clubs", "not one of Hearts Spades: Clubs", "cards[0].suit", "Hearts"},
      {"cards[1].rank", "13", "", "cards[1].rank", "13"},
      {"cards[1].rank", "14", "above the greatest value 13", "cards[1].rank", "12"},
      {"cards[1].rank", "0", "below the least value 1", "cards[1].rank", "12"},
      {"tint", "#ff0000", "", "tint", "[1,0,0,1]"},
      {"tint", "red", "not a colour: red", "tint", "[1,0.5,0,1]"},
      {"dealt", "5", "a read-only field", "dealt", "2"},
      {"odds", "[0.1,0.2,0.3]", "", "odds", "[0.1,0.2,0.3]"},
      {"odds", "[0.1,2]", "above the greatest value 1", "odds", "[0.5,0.25]"},
      {"odds", "[]", "", "odds", "[]"},
      {"top", "x", "a record is set one field at a time", "top", "{suit=Hearts,rank=1}"},
      {"cards[5].rank", "1", "cards has 2 elements", "cards[1].rank", "12"},
  };
  for (const Case& c : cases) {
    // A fresh hand for each row keeps the rows independent: the refused rank 14 must show the
    // default 12, not the 13 set by the row before.
    Hand h;
    EXPECT_EQ(SetField(h, c.path, c.text), c.error) << c.path << " " << c.text;
    EXPECT_EQ(PrintField(h, c.shown).value_or("<none>"), c.after) << c.path << " " << c.text;
  }
}

}  // namespace
}  // namespace sv
