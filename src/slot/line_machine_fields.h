#pragma once
// The fields every line machine's file gives (data/machines/<name>.json), declared once for any
// record that holds them under these names: the three-reel and the cascading machine, and the
// records the math tools read their files into. A machine gives the limits of its bet index (the
// one limit they do not share) and declares its own fields among these, so that a file's problems
// are reported in the machine's field order.
#include "platform/inspect.h"
#include "slot/slot_records.h"

namespace sv {

// `afterIconSize(v)` and `afterMaxBet(v)` declare the machine's own fields that follow those two.
template <typename Machine, typename OwnFields, typename OwnBetFields>
void InspectLineMachineFields(FieldVisitor& v, Machine& m, const FieldOptions& maxBetLimits, OwnFields afterIconSize,
                              OwnBetFields afterMaxBet) {
  v.Field("iconSize", m.iconSize, Range(0.01, 100));
  afterIconSize(v);
  v.Field("maxBet", m.maxBet, maxBetLimits);
  afterMaxBet(v);
  v.Field("payoutOrder", m.payoutOrder);
  v.Field("iconInfo", m.iconInfo);
  v.Field("linesInfo", m.linesInfo);
}

}  // namespace sv
