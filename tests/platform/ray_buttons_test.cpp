// Buttons pressed through a camera's ray.
#include "platform/ray_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ref.h"
#include "ray_fixture.h"

namespace sv {
namespace {

// An empty sprite reference stands for a button linked to no object.
struct TestButton {
  Ref<GameObject> sprite;
  std::string name;
};

struct RayButtonsFixture : test::RayFixture {
  // Drops the depth that WorldToScreenPoint gives in z, because a press is a flat screen point.
  Vec2 ScreenOf(Vec3 world) const {
    const Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The names of the buttons pressed at the screen point of `world`.
  std::vector<std::string> PressedAt(Vec3 world, std::vector<TestButton>& buttons, float reach = 100) {
    std::vector<std::string> pressed;
    // The callback appends each name as it is called, so the result shows the order of the presses
    // as well as which buttons were pressed.
    PressButtonsAt(engine, *camera, ScreenOf(world), reach, buttons,
                   [&](TestButton& button) { pressed.push_back(button.name); });
    return pressed;
  }
};

TEST_F(RayButtonsFixture, EveryButtonOfTheObjectHitIsPressedInListOrderAndNothingElse) {
  GameObject& spin = Box("Spin", {0, 0, 0});
  GameObject& bet = Box("Bet", {2, 0, 0});
  Box("Decoration", {-2, 0, 0});
  // Spin is listed twice, with an unlinked entry and another object in between, so stopping at the
  // first match or pressing an empty reference would show up.
  std::vector<TestButton> buttons{
      {spin.ref(), "spin"}, {{}, "unlinked"}, {bet.ref(), "bet"}, {spin.ref(), "spin again"}};
  struct Case {
    const char* what;
    Vec3 point;
    float reach;
    std::vector<std::string> pressed;
  };
  // The camera stands at z = -10 and a box's front face is at z = -0.5, 9.5 units away: reach 100
  // hits it and reach 5 falls short.
  const std::vector<Case> cases = {
      {"the spin object", {0, 0, 0}, 100, {"spin", "spin again"}},
      {"the bet object", {2, 0.3f, 0}, 100, {"bet"}},
      {"an object that is no button", {-2, 0, 0}, 100, {}},
      {"empty space", {1, 3, 0}, 100, {}},
      {"out of reach", {0, 0, 0}, 5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PressedAt(c.point, buttons, c.reach), c.pressed) << c.what;
  EXPECT_EQ(ObjectAtScreenPoint(engine, *camera, ScreenOf({2, 0, 0}), 100), &bet);
  EXPECT_EQ(ObjectAtScreenPoint(engine, *camera, ScreenOf({1, 3, 0}), 100), nullptr);
}

}  // namespace
}  // namespace sv
