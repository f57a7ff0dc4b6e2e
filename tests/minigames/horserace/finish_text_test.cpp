// The stand-alone finish panel: without a race it logs "Prazna" and adds nothing; with one it
// fills six copies of its line with the first runner's place and name.
#include "minigames/horserace/finish_text.h"
#include "race_track.h"

namespace sv::test {
namespace {

ObjectTemplate LineTemplate() {
  return {"ResultLine", [](Engine& e) -> GameObject& {
            GameObject& line = e.CreateObject("ResultLine");
            GameObject& label = e.CreateObject("Textfinis");
            label.SetParent(&line);
            label.AddComponent<TextMesh>();
            return line;
          }};
}

TEST(FinishTextPanel, WithoutARaceItLogsPraznaAndAddsNothing) {
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};
  Engine& engine = world.engine();
  GameObject& panel = engine.CreateObject("Panel");
  panel.AddComponent<FinishText>().line = LineTemplate();
  engine.Step();
  const auto log = engine.log().TakeRecent();
  EXPECT_NE(std::find(log.begin(), log.end(), "Prazna"), log.end());
  EXPECT_TRUE(panel.children().empty());
}

TEST(FinishTextPanel, FillsSixLinesWithTheFirstRunner) {
  RaceTrack race;
  race.horse(0).Place = 2;
  GameObject& panel = race.engine().CreateObject("Panel");
  panel.AddComponent<FinishText>().line = LineTemplate();
  race.Frames(1);
  ASSERT_EQ(panel.children().size(), 6u);
  for (GameObject* line : panel.children())
    EXPECT_EQ(line->FindChild("Textfinis")->GetComponent<TextMesh>()->text, "2ndBlue");
}

}  // namespace
}  // namespace sv::test
