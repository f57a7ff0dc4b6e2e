/*
 * Drives AddExperience on a fresh profile and checks the fields, the three displays and the stored
 * values after each call. Experience is never reset at a level; instead the old threshold becomes
 * lastLevelExperience and the new one is twice as large. A call raises the level by one at most,
 * so a large gain leaves experience above the threshold until the next call.
 */
#include <gtest/gtest.h>

#include "profile/pref_keys.h"
#include "profile/user_data.h"
#include "profile_world.h"

namespace sv {
namespace {

using test::Device;
using test::ProfileWorld;

TEST(ExperienceTest, EachCallGainsAtMostOneLevelAndDoublesTheThreshold) {
  struct Step {
    float amount;
    int32_t level;
    float experience, lastLevelExperience, experienceToLevel;
    const char* shown;
    float barProgress;  // of the current level, 0..1
  };
  // The rows build on each other, since one profile runs through them all. Bar progress is
  // (experience - last) / (threshold - last): after the 4000 gain, (5000 - 2000) / (4000 - 2000) =
  // 1.5. The last row shows 8000 by rounding, though 7999.5 hasn't reached the level.
  const Step steps[] = {
      {250, 1, 250, 0, 1000, "250 / 1000", 0.25f},
      {749, 1, 999, 0, 1000, "999 / 1000", 0.999f},
      {1, 2, 1000, 1000, 2000, "1000 / 2000", 0},
      {4000, 3, 5000, 2000, 4000, "5000 / 4000", 1.5f},  // one level, however large the amount
      {0, 4, 5000, 4000, 8000, "5000 / 8000", 0.25f},    // and the next call levels up again
      {2999.5f, 4, 7999.5f, 4000, 8000, "8000 / 8000", 0.999875f},
  };
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown);
    profile.AddExperience(s.amount);
    EXPECT_EQ(profile.level, s.level);
    EXPECT_FLOAT_EQ(profile.experience, s.experience);
    EXPECT_EQ(profile.lastLevelExperience, s.lastLevelExperience);
    EXPECT_EQ(profile.experienceToLevel, s.experienceToLevel);
    EXPECT_EQ(world.expText(), s.shown);
    EXPECT_EQ(world.levelText(), std::to_string(s.level));
    EXPECT_NEAR(world.expBarScale().x, s.barProgress * 148.5f, 1e-3);
    EXPECT_EQ(world.expBarScale().y, 2) << "only the width changes";
    EXPECT_EQ(device.memory.GetInt(kLevel), s.level);
    EXPECT_FLOAT_EQ(device.memory.GetFloat(kExperience), s.experience);
    EXPECT_EQ(device.memory.GetFloat(kLastLevelExperience), s.lastLevelExperience);
    EXPECT_EQ(device.memory.GetFloat(kExperienceToLevel), s.experienceToLevel);
  }
}

TEST(ExperienceTest, FiveThousandAtTheStartReachesLevelTwoOnly) {
  Device device;
  ProfileWorld world(device);
  UserData& profile = world.MakeProfile();
  profile.AddExperience(5000);
  EXPECT_EQ(profile.level, 2);
  EXPECT_EQ(profile.lastLevelExperience, 1000);
  EXPECT_EQ(profile.experienceToLevel, 2000);
  EXPECT_EQ(profile.experience, 5000);
  // Adding nothing still compares 5000 with the threshold of 2000, so the level owed from the call
  // before is gained now.
  profile.AddExperience(0);
  EXPECT_EQ(profile.level, 3);
  EXPECT_EQ(profile.experienceToLevel, 4000);
}

}  // namespace
}  // namespace sv
