#pragma once
// The main slot's QA command: `force-face a,...,i [blank x,y,z]` — the next spin shows this face
// (cell 3 x reel + row) and these blank stops.
#include "platform/qa_hooks.h"

namespace sv {

void RegisterSlotQaCommands(QaHooks& hooks);

}  // namespace sv
