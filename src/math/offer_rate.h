#pragma once
// How often the bonus-spin offer comes. Every press of Spin counts towards the offer. For a
// player who declines the double payout, every `doubleWinEvery`-th press shows the double-payout
// offer instead of a spin; that press counts towards the bonus-spin offer too. Once the count
// reaches `pressesForOffer`, the next spin that leaves a line without a win shows the offer, and
// taking it restarts the count. The rate is the long run of that counting from a first run's
// counters: a Markov chain over the count, observed once per round of the double-payout counter,
// averaged over 2^40 rounds by repeated squaring.
#include <cstdint>

namespace sv {

struct OfferCounters {
  int32_t pressesForOffer = 0;
  int32_t doubleWinEvery = 0;          // 0: the double-payout offer never comes
  int32_t doubleWinCounterStart = 0;   // the double-payout counter when play starts
};

struct OfferRate {
  double perSpin = 0;    // offers per spin played
  double perPress = 0;   // offers per press of Spin
};

// `showsWhenDue`: the chance that a spin leaves some line without a win (1 below all lines).
OfferRate ComputeOfferRate(const OfferCounters& counters, double showsWhenDue);

}  // namespace sv
