// Inspectable fields: the printed forms QA scripts rely on, and setting from text.
#include "platform/inspect.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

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
  const std::vector<Case> cases = {{1, "1"}, {2.5f, "2.5"}, {3000, "3000"}, {0.1f, "0.1"}, {-0.0f, "0"},
                                   {-50, "-50"}, {1e-7f, "1e-07"}, {0.38333333f, "0.38333333"}};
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
  EXPECT_EQ(SetField(s, "where", "0,1,2"), "");
  EXPECT_EQ(s.count, 7);
  EXPECT_EQ(s.coins, 12.75f);
  EXPECT_TRUE(s.spinning);
  EXPECT_EQ(s.face, (std::vector<int32_t>{5, 8, 5}));
  EXPECT_EQ(s.where, (Vec3{0, 1, 2}));
  EXPECT_EQ(SetField(s, "count", "2.5"), "not an integer: 2.5");
  EXPECT_EQ(SetField(s, "spinning", "maybe"), "not a boolean: maybe");
  EXPECT_EQ(SetField(s, "where", "1,2"), "not a vector: 1,2");
  EXPECT_EQ(SetField(s, "nothing", "1"), "no field nothing");
  EXPECT_EQ(s.count, 7) << "a failed set leaves the value";
}

}  // namespace
}  // namespace sv
