/*
 * Finds what one payline returns on a first drop by evaluating every sequence of drawable symbols
 * across the columns, each weighted by the product of its cell chances. The free spin figures come
 * separately, from a binomial over the whole grid.
 */
#include "math/cascade_exact.h"

#include <cmath>

#include "slot/strip_draw.h"

namespace sv {
namespace {

constexpr GridLineRows kTopLine = {0, 0, 0, 0, 0};

// Chance of k scatters among the fifteen cells.
double Binomial(int n, int k, double p) {
  // Multiplying before dividing keeps each step a whole binomial coefficient: for n = 15, k = 3 it
  // goes 15, 105, 455.
  double c = 1;
  for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return c * std::pow(p, k) * std::pow(1 - p, n - k);
}

void AddScatters(const CascadeRules& rules, CascadeExactReport& r) {
  double scatter = 0;
  for (int id = 0; id < rules.symbols.count(); ++id)
    if (rules.symbols.types[id] == kGridScatter) scatter += r.symbolProbabilities[id];
  for (int n = 3; n <= kGridCells; ++n) {
    const double p = Binomial(kGridCells, n, scatter);
    r.freeSpinChance += p;
    r.freeSpinsExpected += p * n * (n - 2);
  }
}

}  // namespace

CascadeExactReport ComputeCascadeExact(const CascadeRules& rules, int lines, int betIndex) {
  CascadeExactReport r;
  r.lines = lines;
  r.betPerLine = rules.betAmounts[static_cast<size_t>(betIndex)];
  r.symbolProbabilities = AnySymbolProbabilities(rules.symbols.frequencies);
  std::vector<int32_t> drawn;
  for (int id = 0; id < rules.symbols.count(); ++id)
    if (r.symbolProbabilities[id] > 0) drawn.push_back(id);
  // One line along the top row; the other cells never change its verdict.
  GridInput input;
  input.lines = std::span<const GridLineRows>(&kTopLine, 1);
  input.lineCount = 1;
  // A bet of 1 makes winningValue a return per coin of bet per line.
  input.betPerLine = 1;
  input.fromRight = rules.fromRight;
  input.faceIcons.fill(drawn.empty() ? 0 : drawn.front());
  GridResult result;
  const size_t n = drawn.size();
  size_t total = 1;
  for (int c = 0; c < kGridColumns; ++c) total *= n;
  for (size_t index = 0; index < total; ++index) {
    double p = 1;
    // The index is read as a number in base n, one digit per column: with three drawable symbols,
    // index 5 gives digits 2, 1, 0, 0, 0. With no drawable symbol total is 0 and the line figures
    // stay 0.
    size_t rest = index;
    for (int c = 0; c < kGridColumns; ++c) {
      const int32_t id = drawn[rest % n];
      rest /= n;
      input.faceIcons[GridCell(c, 0)] = id;
      p *= r.symbolProbabilities[id];
    }
    EvaluateGrid(rules.symbols, input, result);
    const GridLineResult& line = result.lines[0];
    r.lineReturn += p * line.winningValue;
    r.lineHit += line.winningValue > 0 ? p : 0;
    r.lineWinner += line.winner ? p : 0;
  }
  AddScatters(rules, r);
  return r;
}

}  // namespace sv
