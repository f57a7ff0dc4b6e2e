#pragma once
// The horse race's arithmetic, free of scene objects: the payout multiplier of a finishing place,
// the ordinal suffix of a place, a runner's speed step and its progress along the track.
#include <cstdint>
#include <limits>
#include <string>

namespace sv {

// A runner's place before it has finished: the largest int32.
inline constexpr int32_t kUnplaced = std::numeric_limits<int32_t>::max();

// Stake multiplier of a finishing place: 10, 5 and 2 for the podium; any other place returns the
// stake (1) in a race opened from the slot, and loses it (0) when the stake was the player's bet.
int32_t PlaceMultiplier(int32_t place, bool isBetGame);

// "st", "nd", "rd" or "th" for the decimal text of `num` (11, 12 and 13 take "th").
std::string OrdinalSuffix(int32_t num);

// The speed after one frame: moves from `velocity` towards `target` by the fraction
// frameTime x 0.5, clamped to 0..1.
float VelocityStep(float velocity, float target, float frameTime);

// Progress 0..1 of a runner whose front (x plus `radius`) is at that x, between the start and
// finish lines. A finish at or before the start has no length: progress 0.
float TrackProgress(float radius, float x, float startX, float finishX);

// The text of one result line: place, suffix, `separator`, name ("1st Comet").
std::string PlaceLine(int32_t place, const std::string& separator, const std::string& name);

}  // namespace sv
