#pragma once
// The cascading slot's QA command: `force-grid a,...,o` — the next drop holds these fifteen
// symbol IDs (cell 3 x column + row); the later drops of its cascade stay random.
#include "platform/qa_hooks.h"

namespace sv {

void RegisterCascadeQaCommands(QaHooks& hooks);

}  // namespace sv
