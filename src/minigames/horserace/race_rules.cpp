/*
 * Pure functions whose results depend on their arguments alone, shared by the race's components.
 */
#include "minigames/horserace/race_rules.h"

#include <algorithm>

namespace sv {

int32_t PlaceMultiplier(int32_t place, bool isBetGame) {
  switch (place) {
    case 1:
      return 10;
    case 2:
      return 5;
    case 3:
      return 2;
    default:
      // Fourth place with a stake of 1000 gets 1000 back in a slot race and 0 in a bet game;
      // kUnplaced also ends up here.
      return isBetGame ? 0 : 1;
  }
}

std::string OrdinalSuffix(int32_t num) {
  const std::string text = std::to_string(num);
  const auto endsWith = [&text](const char* tail) {
    const std::string t(tail);
    return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
  };
  // The teens must be tested before the single digits, or 11 would become "11st"; 21 passes this
  // line and gets "st".
  if (endsWith("11") || endsWith("12") || endsWith("13")) return "th";
  if (endsWith("1")) return "st";
  if (endsWith("2")) return "nd";
  if (endsWith("3")) return "rd";
  return "th";
}

float VelocityStep(float velocity, float target, float frameTime) {
  // The clamp keeps a long frame from overshooting: 0.02 s covers 1% of the gap, and 2 s or more
  // lands exactly on the target.
  const float fraction = std::clamp(frameTime * 0.5f, 0.0f, 1.0f);
  return velocity + (target - velocity) * fraction;
}

float TrackProgress(float radius, float x, float startX, float finishX) {
  const float length = finishX - startX;
  if (!(length > 0)) return 0;
  return std::clamp((radius + x - startX) / length, 0.0f, 1.0f);
}

std::string PlaceLine(int32_t place, const std::string& separator, const std::string& name) {
  return std::to_string(place) + OrdinalSuffix(place) + separator + name;
}

}  // namespace sv
