#pragma once
// What the Monte Carlo simulator needs from a machine: play one spin with a given random source
// and say what it paid. Each machine (the three-reel machine, the cascading slot) implements it
// with its own draw and the same evaluation the game calls.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/random.h"

namespace sv {

// One simulated spin, in coins.
struct SpinOutcome {
  double win = 0;          // paid by the spin itself (line wins)
  double bonusWin = 0;     // paid by a bonus game the spin triggered (0 when none)
  bool hit = false;        // the spin itself paid something
  bool bonusTriggered = false;  // a bonus game, or free spins on a cascading machine
  // Cascading machines: drops of the paid spin that paid, what its drops after the first paid,
  // the free spins played after it (their pays are bonusWin), and whether a cap stopped play.
  int payingDrops = 0;
  double cascadeWin = 0;
  int freeSpins = 0;
  bool cut = false;
};

struct SimTally;

// Per-thread state of a machine during a simulation (draw buffers, evaluation results).
class MachineSession {
 public:
  virtual ~MachineSession() = default;
  virtual SpinOutcome Spin(Random& random) = 0;
  // Plays `spins` spins into `tally`. This one asks Spin for each; a machine with a
  // simulation-only path plays the whole block itself, with no call per spin.
  virtual void PlayBlock(Random& random, uint64_t spins, SimTally& tally);
};

class SimMachine {
 public:
  virtual ~SimMachine() = default;
  virtual std::string Name() const = 0;
  virtual double SpinPrice() const = 0;  // coins staked per spin
  // A description of the play setting for reports, e.g. "9 lines x 1 coin".
  virtual std::string Setting() const = 0;
  // True for a machine whose drops cascade (its reports add cascades and free spins).
  virtual bool Cascades() const { return false; }
  // A fresh session; sessions of one machine may run on different threads at once.
  virtual std::unique_ptr<MachineSession> NewSession() const = 0;
};

}  // namespace sv
