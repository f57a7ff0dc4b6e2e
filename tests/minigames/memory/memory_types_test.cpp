// The memory table's scene data: a table of more than nine pictures, pictures without values and
// unknown pictures are data errors naming file and key; the table then deals at most nine
// pictures and logs the rest.
#include <gtest/gtest.h>

#include "flow/scene_list.h"
#include "minigames/memory/logic.h"
#include "minigames/memory/shuffle.h"
#include "platform/engine.h"
#include "platform/scene_builder.h"
#include "platform/sprite_catalog_loader.h"
#include "support/engine_world.h"

namespace sv::test {
namespace {

// Shuffle is the third component of the only object, so its data errors carry the key
// objects[0].components[2]. Moving a component here changes the keys the tests expect. Pictures
// and values are passed separately so that a test can make their counts differ.
nlohmann::json Table(const std::vector<std::string>& pictures, const std::vector<int>& values) {
  nlohmann::json card = {{"name", "memorycard"},
                         {"components", {{{"type", "MeshRenderer"}, {"materials", {{{"texture", ""}}, {{"texture", ""}}}}},
                                         {{"type", "CardSlab"}},
                                         {{"type", "BoxCollider"}, {"size", {1, 0.05, 1}}},
                                         {{"type", "MemoryCard"}}}}};
  nlohmann::json camera = {{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"components",
                            {{{"type", "Camera"}},
                             {{"type", "Logic"}},
                             {{"type", "Shuffle"}, {"memorycard", "memorycard"}, {"cards", pictures}, {"value", values}}}}};
  return {{"objects", {camera}}, {"templates", {{"memorycard", card}}}};
}

// Builds the table from JSON through the same reader and scene builder that report data errors,
// instead of creating the components by hand.
class MemoryData : public ::testing::Test {
 protected:
  // engine_ refers into world_, so world_ has to be declared before it. The component types are
  // registered here because the scene names its components by text.
  MemoryData() : engine_(world_.engine()) {
    RegisterGameComponents(types_);
    // The world starts without game data, so the picture catalogue is loaded separately; the
    // picture names in the scene are checked against it.
    LoadSpriteCatalog(std::filesystem::path(STARVAULT_DATA_DIR) / "art" / "sprites.json", engine_.sprites(), nullptr);
  }
  // Builds the table and runs its first frame (the deal); returns the data errors.
  std::vector<std::string> Build(const nlohmann::json& scene) {
    {
      // The inner block closes the build scope before the first frame is stepped.
      Engine::BuildScope scope(engine_);
      // Errors go into the engine's own list, which also collects any raised during the first
      // frame. The empty starting path makes the keys begin at objects[0].
      DataReader reader(scene, "memory.json", "", &EngineDataErrors(engine_));
      BuildSceneObjects(engine_, reader, types_);
    }
    engine_.Step();
    std::vector<std::string> out;
    // Only key and message are kept, so the expected texts below contain no file name.
    for (const DataError& e : EngineDataErrors(engine_).all()) out.push_back(e.key + ": " + e.message);
    return out;
  }
  Shuffle& shuffle() { return *engine_.Find("Main Camera")->GetComponent<Shuffle>(); }

  ComponentTypes types_;
  test::EngineWorld world_{test::EngineWorld::Setup{.gameData = false}};
  Engine& engine_;
};

// Ten entries made from six different names. The four repeats raise no error of their own, so the
// size of the table is the single thing wrong with it.
const std::vector<std::string> kTen = {"memory_face_bell", "memory_face_moon",  "memory_face_bars", "memory_face_seven",
                                       "memory_face_coin", "memory_face_crown", "memory_face_bell", "memory_face_moon",
                                       "memory_face_bars", "memory_face_seven"};

// Two pictures with three cards each make 6 cards and two sets.
TEST_F(MemoryData, AGoodTableHasNoErrorsAndDealsThreeCardsPerPicture) {
  EXPECT_TRUE(Build(Table({"memory_face_bell", "memory_face_moon"}, {10, 20})).empty());
  EXPECT_EQ(shuffle().allMemoryCard.size(), 6u);
  EXPECT_EQ(engine_.Find("Main Camera")->GetComponent<Logic>()->setsofcards, 2);
}

TEST_F(MemoryData, MoreThanNinePicturesAreNamedAndOnlyNineAreDealt) {
  // Ten values go with the ten pictures; otherwise a missing value would add a second error.
  const auto errors = Build(Table(kTen, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "objects[0].components[2].cards: a table holds at most 9 pictures; the rest are left out");
  // The cut happens before the deal: 9 pictures x 3 cards = 27, and the tenth picture is only
  // mentioned in the log.
  EXPECT_EQ(shuffle().allMemoryCard.size(), 27u);
  EXPECT_EQ(engine_.Find("Main Camera")->GetComponent<Logic>()->setsofcards, 9);
  const auto log = engine_.log().TakeRecent();
  EXPECT_NE(std::find(log.begin(), log.end(), "Memory: the table holds at most 9 pictures; 1 left out"), log.end());
}

// One table has two separate faults, and both must be reported in one run. The unknown name is at
// index 1, and three pictures with one value leave two without.
TEST_F(MemoryData, PicturesWithoutValuesAndUnknownPicturesAreNamed) {
  const auto errors = Build(Table({"memory_face_bell", "no_such_picture", "memory_face_moon"}, {10}));
  EXPECT_EQ(errors, (std::vector<std::string>{"objects[0].components[2].cards[1]: no such picture in data/art/sprites.json",
                                              "objects[0].components[2].value: every picture needs a coin value; 2 have none"}));
  // Picture 0 holds the only value, 10, so the check covers the pictures after it.
  for (const auto& card : shuffle().cardslist)
    if (card.number > 0) { EXPECT_EQ(card.cardValue, 0) << "a picture without a value is worth nothing"; }
}

}  // namespace
}  // namespace sv::test
