#pragma once
// How much a falling symbol streaks: as far as it falls in one 60 Hz frame, from a speed at which
// the streak first shows; a symbol at rest, rising or creeping stays sharp.
namespace sv {

// World units of vertical streak a symbol falling at `verticalVelocity` (units per second,
// negative downwards) is drawn with; 0 below the showing speed or when it moves up.
float FallBlur(float verticalVelocity);

// Slower falls than this (units per second) are drawn sharp: a symbol settling on its neighbours.
inline constexpr float kSharpBelowFallSpeed = 4;
// The streak never grows past this many world units, however fast the fall.
inline constexpr float kMaxFallBlur = 0.9f;

}  // namespace sv
