#pragma once
// The math of a three-reel machine: what its return depends on, without pictures or sounds.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "slot/machine_file.h"
#include "slot/payout.h"
#include "slot/slot_records.h"

namespace sv {

struct ThreeReelMath {
  std::string name;                               // machine name, e.g. "reelhaven"
  std::string source;                             // file it was loaded from, for messages
  std::vector<std::string> symbolNames;           // by symbol ID
  std::vector<int> frequencies;                   // IconInfo.Frequency (0..3) by symbol ID
  std::vector<int> iconTypes;                     // IconInfo.IconType (0..3) by symbol ID
  int bonusIconID = 0;                            // first symbol of type Bonus; 0 when there is none
  bool hasBonusSymbol = false;
  std::vector<std::array<int32_t, 3>> lineNumbers;  // per payline: the face cell on each reel
  std::vector<float> bonusFactors;                // pick bonus prize factors (winningAmounts)
  int picks = 3;                                  // chests opened per pick bonus
  int maxBet = 3;                                 // selectable bet indices 0 .. maxBet-1
  std::array<float, 3> betAmounts = kThreeReelBets;  // coins per line by bet index
  double blankProbability = 0;                    // per reel; set from the game's blank-stop draw
};

// How the machine is played: the player's choices and the boosts.
struct PlaySettings {
  int lines = 0;              // active lines; 0 means all
  int betIndex = 0;
  bool doublePayout = false;  // the double-payout boost doubles line wins
  bool moreBonus = false;     // the more-bonus boost makes the bonus symbol MostCommon
};

// The names of the machine file's enumerations, by value.
inline const std::span<const char* const> kFrequencyNames = EnumNames(IconInfo::Frequency{});
inline const std::span<const char* const> kIconTypeNames = EnumNames(IconInfo::IconType{});
inline const std::span<const char* const> kRowNames = EnumNames(LineNumbersInfo::slot{});

// A math record with the game's blank-stop probability and the bet table filled in.
ThreeReelMath MakeThreeReelMath();

// The settings with `lines` resolved (0 -> all) and checked; returns "" or an error text.
std::string ResolveSettings(const ThreeReelMath& math, PlaySettings& settings);

// The frequencies the reels are drawn with under `settings` (the more-bonus boost applied).
std::vector<int> EffectiveFrequencies(const ThreeReelMath& math, const PlaySettings& settings);

float BetPerLine(const ThreeReelMath& math, const PlaySettings& settings);

// One cell's possible values on one reel with their probabilities. A blank-stopped reel is a
// single outcome (0.5): its cells match no symbol whatever was drawn there.
struct ReelAlphabet {
  std::vector<float> values;
  std::vector<double> probabilities;
  size_t size() const { return values.size(); }
};

// Per reel: the symbols that can be drawn (probability > 0) when the reel is not blank.
std::array<ReelAlphabet, 3> SymbolAlphabets(const std::vector<int>& frequencies);
ReelAlphabet BlankAlphabet();

// The eight blank states of the three reels: bit r set when reel r stopped blank.
inline constexpr int kBlankStates = 8;
double BlankStateProbability(const ThreeReelMath& math, int state);
int BlankReelsIn(int state);

// The face row of reel r that a payline crosses.
inline int LineRow(const std::array<int32_t, 3>& cells, int reel) { return cells[reel] - 3 * reel; }

}  // namespace sv
