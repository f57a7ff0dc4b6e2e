#pragma once
// Registers the bonus result holders (WheelScore, MemoryScore, BetScore, Score) as QA records.
#include "platform/qa_hooks.h"

namespace sv {

void RegisterBonusHolderRecords(QaHooks& hooks);

}  // namespace sv
