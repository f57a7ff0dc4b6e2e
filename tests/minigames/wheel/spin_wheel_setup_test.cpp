// The wheel's setup file: the shipped one, damaged ones named by file, key and value, and the
// blank setup the game falls back to.
#include "minigames/wheel/spin_wheel_setup.h"

#include <gtest/gtest.h>

#include <fstream>

#include "minigames/wheel/wheel_skins.h"
#include "platform/scene_builder.h"
#include "support/engine_world.h"
#include "wheel_world.h"

namespace sv {
namespace {

using test::WheelWorld;

// Reads the file again on each call, so one case's damage cannot reach the next.
nlohmann::json ShippedSetup() {
  nlohmann::json j;
  std::ifstream(std::string(STARVAULT_DATA_DIR) + "/wheel/FortuneWheelSetup.json") >> j;
  return j;
}

// Checks the real data file, so editing the prizes or costs there can fail this test without any
// change to the code.
TEST(SpinWheelSetup, TheShippedSetupOffersBothTurnsAtThreeHundredWithCoinAndOtherPrizes) {
  WheelWorld world;
  const SpinWheelSetup& setup = world.setup();
  EXPECT_TRUE(EngineDataErrors(world.engine()).empty());
  ASSERT_EQ(setup.rewarItem.size(), 16u);
  EXPECT_TRUE(setup.freeTurn);
  EXPECT_TRUE(setup.paidTurn);
  EXPECT_EQ(setup.spinTurnCost, 300);
  EXPECT_GE(setup.speed, 1);
  // Collecting the types in a set ignores repeats; its size is the number of different kinds on
  // the wheel.
  std::set<RewardType> types;
  int64_t coinTotal = 0;
  for (const RewardItem& item : setup.rewarItem) {
    types.insert(item.rewardType);
    EXPECT_TRUE(item.rewardSprite.valid());
    if (item.rewardType == RewardType::Coin) coinTotal += item.rewardQuantity;
  }
  EXPECT_EQ(types.size(), 5u) << "coins and all four other kinds";
  // Slices without coins count as zero in this average. With whole-number division and a cost of
  // 300, the coin prizes must add up to at least 16 x 301 = 4816.
  EXPECT_GT(coinTotal / 16, setup.spinTurnCost) << "a paid turn is worth taking on average";
}

// Every case changes one thing in an otherwise good setup, so the expected message can come only
// from that change.
TEST(SpinWheelSetup, DamagedSetupsAreNamedByFileKeyAndValue) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    const char* report;
  };
  // The first case spells out the full form of a message: file, key, value and reason. The others
  // give just the part that tells them apart. The seventeenth entry is a copy of the first, so it
  // is valid in itself and only the count is wrong.
  const std::vector<Case> cases = {
      {"fifteen entries", [](nlohmann::json& j) { j["rewarItem"].erase(0); },
       "data/wheel/FortuneWheelSetup.json: rewarItem = 15 entries: the wheel needs exactly 16 entries"},
      {"seventeen entries", [](nlohmann::json& j) { j["rewarItem"].push_back(j["rewarItem"][0]); },
       "rewarItem = 17 entries"},
      {"a negative quantity", [](nlohmann::json& j) { j["rewarItem"][4]["rewardQuantity"] = -5; },
       "rewarItem[4].rewardQuantity = -5: below the least value 0"},
      {"an unknown reward type", [](nlohmann::json& j) { j["rewarItem"][2]["rewardType"] = "Ruby"; },
       "rewarItem[2].rewardType = \"Ruby\": expected one of Coin Diamond Time Magnet Shield"},
      {"an unknown theme", [](nlohmann::json& j) { j["theme"] = "Theme9"; },
       "theme = \"Theme9\": expected one of Theme1"},
      {"an unknown icon", [](nlohmann::json& j) { j["rewarItem"][0]["rewardSprite"] = "nope"; },
       "rewarItem[0].rewardSprite = \"nope\": no such sprite"},
      {"a negative cost", [](nlohmann::json& j) { j["spinTurnCost"] = -1; }, "spinTurnCost = -1"},
      {"a misspelt key", [](nlohmann::json& j) { j["sped"] = 2; }, "sped = 2: unknown key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WheelWorld world;
    nlohmann::json json = ShippedSetup();
    c.damage(json);
    // A separate list keeps whatever the world's own start-up reported out of this case's text.
    DataErrors errors;
    DataReader reader(json, "data/wheel/FortuneWheelSetup.json", "", &errors);
    // Starts as true, so the false expected below has to come from the reader.
    bool ok = true;
    ReadSpinWheelSetup(reader, world.engine(), ok);
    EXPECT_FALSE(ok);
    std::string report;
    for (const DataError& e : errors.all()) report += e.ToString() + "\n";
    // Looks for the message anywhere in the joined report, so further errors from the same damage
    // do not fail the case; the whole report is printed when it is absent.
    EXPECT_NE(report.find(c.report), std::string::npos) << report;
  }
}

// Both routes must end in the same blank setup: sixteen empty slices, because the wheel needs
// exactly that many, and both kinds of turn switched off.
TEST(SpinWheelSetup, AMissingOrDamagedFileGivesTheBlankSetupAndALogLine) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "damaged");
    test::TempDir dir;
    // The folder exists in both runs, so the missing case lacks nothing but the file itself.
    std::filesystem::create_directories(dir.path() / "wheel");
    // The speed in this file is readable, yet the result below must have speed 0: one bad part
    // rejects the whole file, and no value from it is kept.
    if (!missing) std::ofstream(dir.path() / "wheel" / "FortuneWheelSetup.json") << R"({"rewarItem": [], "speed": 2})";
    test::EngineWorld world{test::EngineWorld::Setup{.gameData = false, .dataDir = dir.path()}};
    Engine& engine = world.engine();
    const SpinWheelSetup& setup = SpinWheelSetup::Instance(engine);
    EXPECT_EQ(setup.rewarItem.size(), 16u);
    for (const RewardItem& item : setup.rewarItem) {
      EXPECT_EQ(item.rewardQuantity, 0);
      EXPECT_FALSE(item.rewardSprite.valid());
    }
    EXPECT_EQ(setup.spinTurnCost, 300);
    EXPECT_EQ(setup.speed, 0);
    EXPECT_FALSE(setup.freeTurn);
    EXPECT_FALSE(setup.paidTurn);
    EXPECT_FALSE(EngineDataErrors(engine).empty());
    // Comparing addresses shows that the second call returns the same object and not an equal
    // copy.
    EXPECT_EQ(&SpinWheelSetup::Instance(engine), &setup) << "read once, shared after";
  }
}

TEST(WheelSkins, FoldersAreReadInNameOrderAndAShortFolderIsReportedAndFallsBackToTheFirstSkin) {
  SpriteCatalog catalog;
  // The sprites go in from theme5 down to theme1, so the ascending order checked below can only
  // come from sorting by name.
  for (const char* folder : {"Skins/Chunk", "Skins/Dot", "Skins/Border", "Skins/BgArrow"})
    for (int i = 5; i >= 1; --i) catalog.Add(Sprite{std::string(folder) + "/theme" + std::to_string(i), {1, 1}});
  catalog.Add(Sprite{"Skins/Chunkier/theme1", {1, 1}});  // another folder with the same beginning
  DataErrors errors;
  SkinSets sets = LoadSkinSets(catalog, &errors);
  EXPECT_TRUE(errors.empty());
  // Exactly five: matching on the start of the name without its slash would also take the sprite
  // from Chunkier and give six.
  ASSERT_EQ(sets.chunkSp.size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(sets.chunkSp[i].name, "Skins/Chunk/theme" + std::to_string(i + 1));

  SpriteCatalog shortCatalog;
  // Only Dot gets sprites, and too few of them, so one catalogue covers both a short folder and
  // empty ones.
  for (int i = 1; i <= 3; ++i) shortCatalog.Add(Sprite{"Skins/Dot/theme" + std::to_string(i), {1, 1}});
  sets = LoadSkinSets(shortCatalog, &errors);
  std::string report;
  for (const DataError& e : errors.all()) report += e.ToString() + "\n";
  EXPECT_NE(report.find("data/art/sprites.json: Skins/Dot/ = 3 sprites: a skin folder needs one sprite per theme"),
            std::string::npos) << report;
  EXPECT_NE(report.find("Skins/Chunk/ = 0 sprites"), std::string::npos) << report;
  struct Case {
    int32_t index;
    const char* sprite;
  };
  // Index 2 is the last that a folder of three can serve; 3, 4 and -1 lie outside and give the
  // first skin.
  for (Case c : {Case{0, "Skins/Dot/theme1"}, Case{2, "Skins/Dot/theme3"}, Case{3, "Skins/Dot/theme1"},
                 Case{4, "Skins/Dot/theme1"}, Case{-1, "Skins/Dot/theme1"}}) {
    EXPECT_EQ(SkinSprite(sets.dotSp, c.index).name, c.sprite) << c.index;
  }
  // An empty folder has no first skin to fall back to, so the result is an invalid sprite.
  EXPECT_FALSE(SkinSprite(sets.chunkSp, 0).valid());
}

}  // namespace
}  // namespace sv
