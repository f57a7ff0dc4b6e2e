// A button that sinks while held and runs its operation on release.
#include "platform/sinking_button.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "support/engine_world.h"

namespace sv {
namespace {

class CountingButton final : public SinkingButton {
  SV_COMPONENT(CountingButton)
 public:
  int32_t releases = 0;

 private:
  void Released() override { releases += 1; }
};

TEST(SinkingButtonTest, ItSinksOncePerHoldAndComesBackToItsOwnSize) {
  test::EngineWorld world{test::EngineWorld::Setup{.gameData = false}};
  GameObject& object = world.engine().CreateObject("Button");
  object.transform.localScale = {2, 3, 1};
  auto& button = object.AddComponent<CountingButton>();
  const auto scaleX = [&] { return object.transform.localScale.x; };

  button.OnPointerPress();
  const float held = scaleX();
  EXPECT_LT(held, 2.f) << "held, it sinks";
  EXPECT_GT(held, 1.8f) << "only a little";
  EXPECT_FLOAT_EQ(object.transform.localScale.y / held, 1.5f) << "evenly";
  button.OnPointerPress();
  EXPECT_FLOAT_EQ(scaleX(), held) << "a second press of the same hold sinks it no further";
  button.OnPointerRelease();
  EXPECT_FLOAT_EQ(scaleX(), 2.f);
  EXPECT_FLOAT_EQ(object.transform.localScale.y, 3.f);
  EXPECT_EQ(button.releases, 1);

  // A release that follows no press (the press landed elsewhere) runs the operation, size kept.
  button.OnPointerRelease();
  EXPECT_FLOAT_EQ(scaleX(), 2.f);
  EXPECT_EQ(button.releases, 2);
}

}  // namespace
}  // namespace sv
