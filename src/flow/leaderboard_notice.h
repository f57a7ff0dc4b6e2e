#pragma once
// What the leaderboard screen draws where the rows would be while it has none to show: an empty
// board invites the first name onto a podium, an unreachable service is shown struck through with
// the way to try again. Pictures and captions only (ornaments): the screen's own items and texts
// stay as they are.
#include "platform/geometry.h"

namespace sv {

class Gui;

enum class BoardNotice {
  None,           // rows are coming (or shown): nothing stands in for them
  EmptyToJoin,    // the board answered with no entries; the player has no name on it yet
  EmptyPosted,    // the board answered with no entries; the player's coins are being posted
  Offline,        // the service could not be reached
};

// Draws the notice centred in `area` (screen pixels), the picture on top and two caption lines
// under it.
void DrawBoardNotice(Gui& gui, BoardNotice notice, Rect area);

}  // namespace sv
