#pragma once
// The card gamble's value per guess, as a multiple of the stake. A right colour doubles the stake
// and a right suit quadruples it; the first guess of a visit draws from a freshly shuffled deck
// and later guesses draw from the same pile. A player who does not track the dealt cards faces a
// uniformly random card at every guess, so each guess is worth exactly the stake (1.0). A player
// who remembers the dealt cards and guesses the colour (or suit) with the most cards left is
// ahead from the second guess on.
#include <vector>

namespace sv {

struct GambleGuessValue {
  int guess = 0;           // 1 = the first guess of a visit
  double blind = 1;        // stake multiple expected from the guess
  double colourCounting = 0;
  double suitCounting = 0;
};

// The first `guesses` guesses of a visit that has gone right so far.
std::vector<GambleGuessValue> ComputeGambleValues(int guesses);

}  // namespace sv
