#pragma once
// The random draws that build the reel strips: one symbol per strip position, weighted by
// frequency, and one blank stop per reel. Also the exact probabilities these draws produce with
// the engine's random source, for the math tools.
#include <span>
#include <vector>

#include "platform/random.h"

namespace sv {

inline constexpr int kMiddleReel = 1;

// True for the symbols that may only be drawn on the middle reel (the x3, x4 and x5 wilds).
bool MiddleReelOnly(int symbol);

// Draws one strip symbol for `reel`: candidates 0 .. count-2 (the last entry is never drawn),
// a candidate accepted with probability 1 / (frequency + 1); 6, 7 and 8 only on the middle reel.
// Frequencies are IconInfo.Frequency values (0 MostCommon .. 3 Rare). Returns 0 when there are
// no symbols.
int DrawSymbol(Random& random, std::span<const int> frequencies, int reel);

// The same draw with every symbol allowed everywhere (the cascading slot's rule): candidates
// 0 .. count-2, a candidate accepted with probability 1 / (frequency + 1).
int DrawAnySymbol(Random& random, std::span<const int> frequencies);

// Draws one reel's blank stop: 0.5 about half of the time, else 0.
float DrawBlankStop(Random& random);

// Builds one reel's strip the way a spin does: the blank stop first, then a symbol for every
// position 0 .. strip.size()-1. When `previousFace` (the reel's top, middle and bottom symbols
// before the spin) is given, positions 0, 1 and 2 show bottom, middle and top instead of their
// draw. Returns the blank stop. The top three positions are the new face of the reel.
float DrawReelStrip(Random& random, std::span<const int> frequencies, int reel,
                    std::span<int> strip, std::span<const int> previousFace = {});

// The probability of each symbol ID being drawn on `reel`, exact for the engine's random source
// (its 2^32 integer buckets and 2^24 float steps): within 1e-7 of weights 1 / (frequency + 1)
// normalised over the symbols allowed on the reel. One entry per frequency; the last entry is 0.
std::vector<double> SymbolProbabilities(std::span<const int> frequencies, int reel);

// The probability of each symbol ID being drawn by DrawAnySymbol, exact as above.
std::vector<double> AnySymbolProbabilities(std::span<const int> frequencies);

// The probability that DrawBlankStop returns 0.5, exact for the engine's random source
// (about 0.4995).
double BlankStopProbability();

}  // namespace sv
