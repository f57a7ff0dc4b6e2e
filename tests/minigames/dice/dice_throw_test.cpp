// Real throws in the dice scene: every die comes to rest in time, stays in view, lies on the
// felt clear of the drawn rails, and the faces come up evenly.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "dice_world.h"
#include "platform/rendering.h"

namespace sv::test {
namespace {

constexpr int kThrows = 200;
constexpr int kRestBoundFrames = 6 * 60;  // the throw has ended within 6 s of the tap (slowest seen: 3.3 s)
// Chi-square with 5 degrees of freedom: exceeded by chance once in a hundred fair runs.
constexpr double kChiSquare1Percent = 15.086;

// A rectangle of the table plane: x across, z away from the camera.
struct TableRect {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  bool Overlaps(const TableRect& o, float tolerance) const {
    return minX < o.maxX - tolerance && o.minX < maxX - tolerance && minZ < o.maxZ - tolerance &&
           o.minZ < maxZ - tolerance;
  }
  bool Inside(const TableRect& o, float tolerance) const {
    return minX >= o.minX - tolerance && maxX <= o.maxX + tolerance && minZ >= o.minZ - tolerance &&
           maxZ <= o.maxZ + tolerance;
  }
};

TableRect Footprint(const std::vector<Vec3>& corners) {
  TableRect r{corners[0].x, corners[0].x, corners[0].z, corners[0].z};
  for (Vec3 c : corners) {
    r.minX = std::min(r.minX, c.x), r.maxX = std::max(r.maxX, c.x);
    r.minZ = std::min(r.minZ, c.z), r.maxZ = std::max(r.maxZ, c.z);
  }
  return r;
}

// Where a sprite lies on the table plane, from its picture's size, pivot and the object's transform.
TableRect SpriteFootprint(const GameObject& object) {
  const Sprite& s = object.GetComponent<SpriteRenderer>()->sprite;
  std::vector<Vec3> corners;
  for (float u : {0.0f, 1.0f})
    for (float v : {0.0f, 1.0f})
      corners.push_back(object.TransformPoint({(u - s.pivot.x) * s.size.x, (v - s.pivot.y) * s.size.y, 0}));
  return Footprint(corners);
}

// The die's box as it rests, on the table plane (its collider is the unit cube, scaled).
TableRect DieFootprint(const GameObject& die) {
  std::vector<Vec3> corners;
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) corners.push_back(die.TransformPoint({x, y, z}));
  return Footprint(corners);
}

struct ThrowResult {
  int framesToRest = 0;
  std::vector<int32_t> values;
  std::vector<TableRect> restingDice;
  // Screen pixels (y down) of the topmost corner of a resting die.
  float topOfDiceOnScreen = std::numeric_limits<float>::infinity();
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
    result.restingDice.push_back(DieFootprint(die->gameObject()));
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f})
          result.topOfDiceOnScreen = std::min(result.topOfDiceOnScreen,
                                              camera.WorldToScreenPoint(die->gameObject().TransformPoint({x, y, z})).y);
    result.allResting &= !die->rolling();
  }
  return result;
}

// The felt and the tops of the rails around it, as the scene draws them.
struct TableDrawing {
  TableRect felt;
  std::vector<std::pair<std::string, TableRect>> railCaps;
  // Screen pixels (y down) of the far rail's top edge: a die against that rail is seen in front
  // of it only while the die's top stays below the edge (a lower rail shows the die lying on it).
  float farRailTopOnScreen = 0;
};

TableDrawing DrawnTable() {
  DiceWorld world;
  world.Start();
  TableDrawing drawing;
  for (GameObject* o : world.engine().Objects()) {
    if (!o->GetComponent<SpriteRenderer>()) continue;
    if (o->name() == "Felt") drawing.felt = SpriteFootprint(*o);
    if (o->name().starts_with("Rail") && o->name().ends_with("Cap")) drawing.railCaps.emplace_back(o->name(), SpriteFootprint(*o));
    if (o->name() == "RailFarCap") {
      const TableRect cap = SpriteFootprint(*o);
      drawing.farRailTopOnScreen =
          world.engine().MainCamera()->WorldToScreenPoint({0, o->position().y, cap.minZ}).y;
    }
  }
  EXPECT_GT(drawing.farRailTopOnScreen, 0) << "the far rail is drawn";
  EXPECT_EQ(drawing.railCaps.size(), 4u) << "the four rail caps";
  return drawing;
}

// A resting die may touch a rail but not lie across it: a hundredth of a unit for the contact.
constexpr float kContact = 0.01f;

void ExpectOnTheFelt(const TableDrawing& table, const TableRect& die, int seed) {
  EXPECT_TRUE(die.Inside(table.felt, kContact))
      << "seed " << seed << ": a die rests off the felt, x " << die.minX << ".." << die.maxX << " z " << die.minZ
      << ".." << die.maxZ;
  for (const auto& [name, cap] : table.railCaps)
    EXPECT_FALSE(die.Overlaps(cap, kContact))
        << "seed " << seed << ": a die rests under or over " << name << ", x " << die.minX << ".." << die.maxX
        << " z " << die.minZ << ".." << die.maxZ;
}

TEST(DiceThrow, TwoHundredSeededThrowsRestInTimeInViewOnTheFeltAndShowEveryFaceEvenly) {
  const TableDrawing table = DrawnTable();
  std::array<int, 7> faces{};  // [0]: dice leaning on an edge
  int slowest = 0;
  for (int seed = 1; seed <= kThrows; ++seed) {
    const ThrowResult r = Throw(static_cast<uint64_t>(seed));
    ASSERT_LT(r.framesToRest, kRestBoundFrames) << "seed " << seed << ": the dice never came to rest";
    ASSERT_EQ(r.values.size(), 2u) << "seed " << seed;
    EXPECT_TRUE(r.allResting) << "seed " << seed;
    EXPECT_TRUE(r.stayedInView) << "seed " << seed << ": a die left the camera's view";
    for (const TableRect& die : r.restingDice) ExpectOnTheFelt(table, die, seed);
    EXPECT_GT(r.topOfDiceOnScreen, table.farRailTopOnScreen) << "seed " << seed << ": a die shows over the far rail";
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
