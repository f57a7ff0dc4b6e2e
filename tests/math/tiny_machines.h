#pragma once
// Machines for the math tests, built in code.
#include <stdexcept>
#include <string>

#include "math/machine_loader.h"
#include "math/three_reel_math.h"

namespace sv::test {

// Two drawn symbols, the seven (0) and the bar (1), each half the time; the last entry (2) is
// never drawn. No symbol has the type Bonus, so the seven is the bonus symbol. A line pays 25
// for three sevens (and triggers the bonus), 10 for three bars.
inline ThreeReelMath TwoSymbolMachine(double blankProbability, std::vector<std::array<int32_t, 3>> lines) {
  ThreeReelMath m = MakeThreeReelMath();
  m.name = "twosymbol";
  m.symbolNames = {"Seven", "Bar", "Never"};
  m.frequencies = {0, 0, 0};
  m.iconTypes = {0, 0, 0};
  m.lineNumbers = std::move(lines);
  m.bonusFactors = {5, 10, 20};
  m.blankProbability = blankProbability;
  return m;
}

// The shipped machine as its data file describes it.
inline ThreeReelMath Reelhaven() {
  MachineLoad load = LoadThreeReelMath(MachineFile(DefaultDataDir(), "reelhaven"), "reelhaven");
  if (!load.math) throw std::runtime_error(load.error);
  return *load.math;
}

// A deliberately odd machine: blank stops seven times in eight, no bonus symbol (so the seven
// stands in for it and counts as a blank in the wild pays), common wilds and rare bars, and
// five lines of which some share cells.
inline ThreeReelMath OddMachine() {
  ThreeReelMath m = Reelhaven();
  m.name = "odd";
  m.blankProbability = 0.875;
  m.frequencies = {0, 3, 3, 2, 1, 0, 0, 1, 0, 3, 2, 0};
  for (int& type : m.iconTypes) type = 0;
  m.bonusIconID = 0;
  m.hasBonusSymbol = false;
  m.lineNumbers = {{1, 4, 7}, {0, 4, 8}, {1, 4, 6}, {2, 3, 8}, {1, 5, 7}};
  return m;
}

}  // namespace sv::test
