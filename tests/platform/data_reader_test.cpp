// Data files: typed reads, defaults on errors, named errors and unknown keys.
#include "platform/data_reader.h"

#include <gtest/gtest.h>

namespace sv {
namespace {

TEST(DataReaderTest, ReadsValuesAndReportsWrongTypesWithFileKeyAndValue) {
  const auto json = nlohmann::json::parse(R"({
    "iconsPerReel": 20, "iconSize": "big", "maxBet": 3.5, "name": "Reelhaven",
    "color": "#ff8000", "box": [1, 2], "typo": 1,
    "line": {"rows": ["Top"], "width": true}
  })");
  // A bad read adds an entry to this list and returns its default, so one pass over a file can
  // gather several faults.
  DataErrors errors;
  DataReader d(json, "data/machines/x.json", "", &errors);
  EXPECT_EQ(d.Int("iconsPerReel", 1), 20);
  EXPECT_EQ(d.Float("iconSize", 0.9f), 0.9f) << "wrong type gives the default";
  EXPECT_EQ(d.Int("maxBet", 3), 3) << "a fraction is not an integer";
  EXPECT_EQ(d.String("name"), "Reelhaven");
  EXPECT_EQ(d.Int("missing", 7), 7);
  const Color c = d.Colour("color");
  EXPECT_FLOAT_EQ(c.r, 1);
  // Hex 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(c.g, 0.502f, 1e-3f);
  // An array of two numbers is accepted, and the component not given is 0.
  EXPECT_EQ(d.Vector3("box"), (Vec3{1, 2, 0}));
  // The child reports into the same list and puts its own key in front, which gives line.width in
  // the messages below.
  const DataReader line = d.Child("line");
  EXPECT_EQ(line.Strings("rows"), (std::vector<std::string>{"Top"}));
  EXPECT_EQ(line.Float("width", 0.1f), 0.1f);
  // A key counts as unknown when it was never asked for, so both calls must come after the reads.
  // Here only typo was left unread; a value of the wrong type still counts as read.
  line.ReportUnknownKeys();
  d.ReportUnknownKeys();

  std::vector<std::string> messages;
  for (const auto& e : errors.all()) messages.push_back(e.ToString());
  // Messages stand in the order they arose, so the unknown key comes last. The absent key
  // "missing" adds none, since absence just selects the default.
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "data/machines/x.json: iconSize = \"big\": expected a number",
                          "data/machines/x.json: maxBet = 3.5: expected an integer",
                          "data/machines/x.json: line.width = true: expected a number",
                          "data/machines/x.json: typo = 1: unknown key",
                      }));
}

TEST(DataReaderTest, EnumerationsByName) {
  enum class Frequency { MostCommon, Common, LessCommon, Rare };
  const auto json = nlohmann::json::parse(R"({"a": "Rare", "b": "Sometimes"})");
  DataErrors errors;
  DataReader d(json, "f.json", "icon", &errors);
  const std::initializer_list<std::pair<const char*, Frequency>> names = {
      {"MostCommon", Frequency::MostCommon}, {"Common", Frequency::Common},
      {"LessCommon", Frequency::LessCommon}, {"Rare", Frequency::Rare}};
  EXPECT_EQ(d.Enum("a", Frequency::Common, names), Frequency::Rare);
  EXPECT_EQ(d.Enum("b", Frequency::Common, names), Frequency::Common);
  ASSERT_EQ(errors.all().size(), 1u);
  // The prefix given to the reader is joined to the key with a dot.
  EXPECT_EQ(errors.all()[0].key, "icon.b");
}

TEST(DataReaderTest, MissingOrMalformedFilesAreReported) {
  DataErrors errors;
  // Even a failed read hands back an object, so the caller can go on reading defaults from it.
  EXPECT_TRUE(ReadJsonFile("/nonexistent/file.json", &errors).is_object());
  ASSERT_EQ(errors.all().size(), 1u);
  EXPECT_EQ(errors.all()[0].message, "file missing or unreadable");
}

}  // namespace
}  // namespace sv
