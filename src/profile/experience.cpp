// Experience and level: each level's threshold is twice the last one's.
#include "platform/engine.h"
#include "profile/pref_keys.h"
#include "profile/saturating.h"
#include "profile/user_data.h"

namespace sv {

void UserData::AddExperience(float amount) {
  PrefStore& prefs = engine().prefs();
  experience += amount;
  prefs.SetFloat(kExperience, experience);
  if (experience >= experienceToLevel) {
    // Must come before the doubling, to hold the threshold just reached. From the first-run
    // values, reaching 1000 gives level 2, a last threshold of 1000 and a next one of 2000;
    // experience keeps its running total.
    lastLevelExperience = experienceToLevel;
    level = SaturatingAdd(level, 1);
    experienceToLevel = 2 * experienceToLevel;
    prefs.SetInt(kLevel, level);
    prefs.SetFloat(kLastLevelExperience, lastLevelExperience);
    prefs.SetFloat(kExperienceToLevel, experienceToLevel);
  }
  UpdateUserInfo();
  SetExpBarScale();
}

}  // namespace sv
