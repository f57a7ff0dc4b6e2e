// A card's flight: where it is and how far it has turned along the way.
#include <gtest/gtest.h>

#include <cmath>

#include "card_world.h"

namespace sv::test {
namespace {

using CardFlight = CardWorld;

// The angle of a rotation about the y axis, degrees in (-180, 180].
float YawDegrees(Quat q) {
  return 2 * std::atan2(q.y, q.w) * 180 / 3.14159265f;
}

TEST_F(CardFlight, ArcsTowardsTheCameraAndTurnsFaceUp) {
  AddShapes("tex");
  Card& card = MakeCard("7", "Spade", 7);
  engine->Step();  // built on its first frame
  const Vec3 source{-1, 0, 0}, target{3, 2, 0};
  card.SetFlyTarget(source, target, 0.5f);
  const double start = engine->time();
  struct Case {
    float after;  // seconds since the start
    Vec3 position;
    float yaw;
    bool flying;
  };
  const float arc = -2 * std::sin(3.14f * 0.5f);
  const Case cases[] = {
      {0, source, -180, true},
      {0.25f, {1, 1, arc}, -160, true},  // f = 0.5, g = 1/3: (1 - 1/9) x -180
      {0.5f, target, 0, false},
  };
  for (const Case& c : cases) {
    while (engine->time() < start + c.after - 1e-9) engine->Step();
    card.OnFrame();
    const Vec3 p = card.gameObject().position();
    EXPECT_NEAR(p.x, c.position.x, 1e-4) << c.after;
    EXPECT_NEAR(p.y, c.position.y, 1e-4) << c.after;
    EXPECT_NEAR(p.z, c.position.z, 1e-4) << c.after;
    const float yaw = YawDegrees(card.gameObject().rotation());
    EXPECT_NEAR(std::fabs(yaw), std::fabs(c.yaw), 0.01) << c.after;
    EXPECT_EQ(card.m_flying, c.flying) << c.after;
  }
  EXPECT_EQ(card.gameObject().rotation(), Quat{}) << "at rest the rotation is exactly the identity";
}

TEST_F(CardFlight, SetFlyTargetRecordsTheStart) {
  AddShapes("tex");
  Card& card = MakeCard("7", "Spade", 7);
  for (int i = 0; i < 7; ++i) engine->Step();
  card.SetFlyTarget({1, 2, 3}, {4, 5, 6}, 0.75f);
  EXPECT_TRUE(card.m_flying);
  EXPECT_FLOAT_EQ(card.m_flyTime, static_cast<float>(engine->time()));
  EXPECT_FLOAT_EQ(card.m_flyDuration, 0.75f);
  EXPECT_EQ(card.m_flySource, (Vec3{1, 2, 3}));
  EXPECT_EQ(card.m_flyTarget, (Vec3{4, 5, 6}));
}

}  // namespace
}  // namespace sv::test
