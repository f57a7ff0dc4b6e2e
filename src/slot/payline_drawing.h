#pragma once
// What the line machines share about their paylines: a line drawn through the anchors of its cells
// from its number box on the left or on the right, the choice of the shown lines, and the blink of
// the winning lines with the coin shower while the displayed balance counts up.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "slot/slot_records.h"

namespace sv {

class ParticleEmitter;
class UserData;

// A winning line is shown for the first kLineBlinkVisible seconds of every kLineBlinkPeriod.
inline constexpr float kLineBlinkPeriod = 1;
inline constexpr float kLineBlinkVisible = 0.75f;

// Where a machine's line drawings start and end beyond the cells they cross.
struct PaylineEnds {
  Vec3 leftBox;   // from a number box on the left to the line's first point
  Vec3 rightBox;  // from a number box on the right
  Vec3 reach;     // how far the last segment runs past the far cell, away from the box
  // Whether a line from a box on the right has its own segment drawn to the first cell it meets;
  // when not, that segment keeps the end point its scene gives it.
  bool joinRightBox = true;
};

// Draws `line` through `anchors[cells[c]]`: the line's own renderer runs from its number box to
// the nearest cell, and the renderer of child c from cell c to the next cell away from the box (the
// last one `ends.reach` past the far cell). The children take the line's material and `width`.
void DrawPayline(const LineInfo& line, std::span<const int32_t> cells, const std::vector<Vec3>& anchors, float width,
                 const PaylineEnds& ends, bool fromRight);

// Shows the first `count` lines and hides the others.
void ShowFirstLines(const LinesInfo& lines, int32_t count);

// One frame of the winning lines' blink: `timer` is the time into the current blink and wraps
// at the end of each period.
void BlinkWinningLines(const LinesInfo& lines, float& timer, float deltaTime);

// The coin shower runs while the profile's displayed balance differs from its balance.
void ShowCoinShowerWhileCounting(ParticleEmitter& shower, const UserData& user);

}  // namespace sv
