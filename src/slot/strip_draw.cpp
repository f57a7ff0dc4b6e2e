#include "slot/strip_draw.h"

#include <cstdint>

namespace sv {
namespace {

constexpr uint32_t kValueSteps = 1u << 24;  // Random::Value() takes 2^24 evenly spaced values
constexpr uint64_t kRangeBuckets = 1ull << 32;

float AcceptLimit(int frequency) { return 1.0f / static_cast<float>(frequency + 1); }

// Value() as a function of its 24 random bits.
float ValueOfBits(uint32_t bits) { return static_cast<float>(bits) / 16777215.0f; }

bool AllowedOnReel(int symbol, int reel) { return !MiddleReelOnly(symbol) || reel == kMiddleReel; }

// The rejection draw: candidate g uniform over all entries but the last, kept when `allowed`
// and a uniform value falls below 1 / (frequency + 1).
template <typename Allowed>
int DrawWith(Random& random, std::span<const int> frequencies, Allowed allowed) {
  if (frequencies.empty()) return 0;
  const int count = static_cast<int>(frequencies.size());
  while (true) {
    const int g = random.Range(0, count - 1);
    const float v = random.Value();
    if (allowed(g) && v < AcceptLimit(frequencies[g])) return g;
  }
}

// Number of the 2^24 steps of Value() for which `holds` is true. `holds` changes its answer at
// most once as the step grows (Value() is monotonic), starting from `trueAtStart`.
template <typename Predicate>
uint32_t CountSteps(Predicate holds, bool trueAtStart) {
  // Binary search for the first step where the answer changes.
  uint32_t lo = 0, hi = kValueSteps;
  while (lo < hi) {
    const uint32_t mid = lo + (hi - lo) / 2;
    if (holds(mid) == trueAtStart) lo = mid + 1; else hi = mid;
  }
  return trueAtStart ? lo : kValueSteps - lo;
}

// P(Value() < 1 / (frequency + 1)), exactly.
double AcceptProbability(int frequency) {
  const float limit = AcceptLimit(frequency);
  const uint32_t accepted = CountSteps([&](uint32_t b) { return ValueOfBits(b) < limit; }, true);
  return static_cast<double>(accepted) / kValueSteps;
}

// P(Range(0, span) == g), exactly: the 32-bit draws h with floor(h * span / 2^32) == g.
double RangeProbability(uint32_t g, uint32_t span) {
  const auto firstDraw = [span](uint64_t k) { return (k * kRangeBuckets + span - 1) / span; };
  return static_cast<double>(firstDraw(g + 1) - firstDraw(g)) / static_cast<double>(kRangeBuckets);
}

}  // namespace

bool MiddleReelOnly(int symbol) { return symbol == 6 || symbol == 7 || symbol == 8; }

int DrawSymbol(Random& random, std::span<const int> frequencies, int reel) {
  return DrawWith(random, frequencies, [reel](int g) { return AllowedOnReel(g, reel); });
}

int DrawAnySymbol(Random& random, std::span<const int> frequencies) {
  return DrawWith(random, frequencies, [](int) { return true; });
}

float DrawBlankStop(Random& random) {
  const float x = random.Range(0.f, 9.99f);
  return x > 5.f ? 0.5f : 0.f;
}

float DrawReelStrip(Random& random, std::span<const int> frequencies, int reel,
                    std::span<int> strip, std::span<const int> previousFace) {
  const float blank = DrawBlankStop(random);
  for (size_t p = 0; p < strip.size(); ++p) {
    const int g = DrawSymbol(random, frequencies, reel);
    strip[p] = (previousFace.size() == 3 && p < 3) ? previousFace[2 - p] : g;
  }
  return blank;
}

template <typename Allowed>
std::vector<double> ProbabilitiesWith(std::span<const int> frequencies, Allowed allowed) {
  const size_t count = frequencies.size();
  std::vector<double> p(count, 0.0);
  if (count == 0) return p;
  // Range(0, 0) always gives 0, so a single symbol is drawn even though it is the last entry.
  const uint32_t span = count > 1 ? static_cast<uint32_t>(count - 1) : 1;
  double total = 0;
  for (uint32_t g = 0; g < span; ++g) {
    if (!allowed(static_cast<int>(g))) continue;
    p[g] = RangeProbability(g, span) * AcceptProbability(frequencies[g]);
    total += p[g];
  }
  // Each round of the loop ends with symbol g with probability p[g]; rejected rounds repeat.
  for (double& x : p) x /= total;
  return p;
}

std::vector<double> SymbolProbabilities(std::span<const int> frequencies, int reel) {
  return ProbabilitiesWith(frequencies, [reel](int g) { return AllowedOnReel(g, reel); });
}

std::vector<double> AnySymbolProbabilities(std::span<const int> frequencies) {
  return ProbabilitiesWith(frequencies, [](int) { return true; });
}

double BlankStopProbability() {
  const auto blank = [](uint32_t b) { return 0.f + (9.99f - 0.f) * ValueOfBits(b) > 5.f; };
  return static_cast<double>(CountSteps(blank, false)) / kValueSteps;
}

}  // namespace sv
