// A panel button shows its pressed picture while held and runs its operation when released; a
// name that is no panel operation is logged and does nothing.
#include "bonus_helpers.h"
#include "slot/panel_button.h"

namespace sv::test {
namespace {

TEST(PanelButton, ShowsItsPressedPictureAndRunsItsOperationOnRelease) {
  SlotWorld world;
  world.Start();
  world.engine().input().QueueBack();
  world.Frames(1);
  GameObject& keep = *world.engine().Find("NoQuit");
  const Vec3 at = world.engine().Find("SlotCamera")->GetComponent<Camera>()->WorldToScreenPoint(keep.position());
  world.engine().input().QueuePointerDown({at.x, at.y});
  world.Frames(1);
  EXPECT_EQ(world.SpriteOf("NoQuit"), "btn_panel_gold_down");
  EXPECT_TRUE(world.Shown("QuitPanel"));
  world.engine().input().QueuePointerUp({at.x, at.y});
  world.Frames(1);
  EXPECT_EQ(keep.GetComponent<SpriteRenderer>()->sprite.name, "btn_panel_gold_up");
  EXPECT_FALSE(world.Shown("QuitPanel"));
  EXPECT_EQ(keep.GetComponent<SlotPanelButton>()->presses, 1);
}

TEST(PanelButton, AnUnknownOperationIsLoggedAndIgnored) {
  SlotWorld world;
  world.Start();
  world.engine().input().QueueBack();
  world.Frames(1);
  auto* button = world.engine().Find("NoQuit")->GetComponent<SlotPanelButton>();
  button->action = "Jackpot";
  world.Press("NoQuit");
  EXPECT_TRUE(world.Shown("QuitPanel"));
  EXPECT_EQ(button->presses, 0);
  EXPECT_TRUE(world.Logged("Panel button NoQuit: no panel operation Jackpot"));
}

}  // namespace
}  // namespace sv::test
