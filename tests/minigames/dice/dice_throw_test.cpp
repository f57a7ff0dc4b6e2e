// Real throws in the dice scene: every die comes to rest in time, stays in view, and the faces
// come up evenly.
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "dice_world.h"
#include "platform/rendering.h"

namespace sv::test {
namespace {

constexpr int kThrows = 200;
constexpr int kRestBoundFrames = 6 * 60;  // the throw has ended within 6 s of the tap (slowest seen: 3.3 s)
// Chi-square with 5 degrees of freedom: exceeded by chance once in a hundred fair runs.
constexpr double kChiSquare1Percent = 15.086;

struct ThrowResult {
  int framesToRest = 0;
  std::vector<int32_t> values;
  bool allResting = true;
  bool stayedInView = true;
};

bool InView(const Camera& camera, Vec3 p, Vec2 screen) {
  const Vec3 s = camera.WorldToScreenPoint(p);
  return s.x >= 0 && s.x <= screen.x && s.y >= 0 && s.y <= screen.y;
}

ThrowResult Throw(uint64_t seed) {
  DiceWorld world(seed);
  world.Start();
  world.Tap({240, 400});
  ThrowResult result;
  const Camera& camera = *world.engine().MainCamera();
  const Vec2 screen = world.engine().screenSize();
  while (world.registry().rolling && result.framesToRest < kRestBoundFrames) {
    world.Frames(1);
    ++result.framesToRest;
    for (Die* die : world.Dice()) result.stayedInView &= InView(camera, die->gameObject().position(), screen);
  }
  world.Frames(1);  // the dice read themselves on the frame after the last one moved

  for (Die* die : world.Dice()) {
    result.values.push_back(die->value);
    result.allResting &= !die->rolling();
  }
  return result;
}

TEST(DiceThrow, TwoHundredSeededThrowsRestInTimeInViewAndShowEveryFaceEvenly) {
  std::array<int, 7> faces{};  // [0]: dice leaning on an edge
  int slowest = 0;
  for (int seed = 1; seed <= kThrows; ++seed) {
    const ThrowResult r = Throw(static_cast<uint64_t>(seed));
    ASSERT_LT(r.framesToRest, kRestBoundFrames) << "seed " << seed << ": the dice never came to rest";
    ASSERT_EQ(r.values.size(), 2u) << "seed " << seed;
    EXPECT_TRUE(r.allResting) << "seed " << seed;
    EXPECT_TRUE(r.stayedInView) << "seed " << seed << ": a die left the camera's view";
    for (int32_t v : r.values) {
      ASSERT_GE(v, 0) << "seed " << seed;
      ASSERT_LE(v, 6) << "seed " << seed;
      ++faces[static_cast<size_t>(v)];
    }
    slowest = std::max(slowest, r.framesToRest);
  }
  const int read = 2 * kThrows - faces[0];
  EXPECT_LE(faces[0], 2 * kThrows / 50) << "more than 2% of the dice ended on an edge";
  double chi = 0;
  for (size_t f = 1; f <= 6; ++f) {
    const double expected = read / 6.0;
    chi += (faces[f] - expected) * (faces[f] - expected) / expected;
  }
  EXPECT_LT(chi, kChiSquare1Percent) << "faces 1..6: " << faces[1] << " " << faces[2] << " " << faces[3] << " "
                                     << faces[4] << " " << faces[5] << " " << faces[6];
  RecordProperty("slowestFrames", slowest);
  RecordProperty("edgeReadings", faces[0]);
}

TEST(DiceThrow, TheSameSeedThrowsTheSameWay) {
  const ThrowResult a = Throw(77), b = Throw(77);
  EXPECT_EQ(a.framesToRest, b.framesToRest);
  EXPECT_EQ(a.values, b.values);
}

}  // namespace
}  // namespace sv::test
