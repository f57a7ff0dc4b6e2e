#pragma once
// The free-turn countdown's arithmetic: 30 minutes of wall-clock time between free turns, the
// time left since the last one, and its text "Next Free Spin: H:MM:SS".
#include <string>

namespace sv {

inline constexpr double kFreeTurnIntervalSeconds = 30 * 60;

// Seconds left until the next free turn, `elapsedSeconds` after the last one was granted.
inline double RemainingSeconds(double elapsedSeconds) { return kFreeTurnIntervalSeconds - elapsedSeconds; }

// A free turn is due once nothing is left.
inline bool FreeTurnDue(double remainingSeconds) { return remainingSeconds <= 0; }

// "Next Free Spin: " and the hours (of the day), minutes and whole seconds left; time already
// passed reads 0:00:00.
std::string CountdownText(double remainingSeconds);

}  // namespace sv
