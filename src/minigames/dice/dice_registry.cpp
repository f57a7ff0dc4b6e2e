#include "minigames/dice/dice_registry.h"

#include "platform/engine.h"

namespace sv {

DiceRegistry& DiceState(Engine& engine) { return engine.process().Get<DiceRegistry>(); }

}  // namespace sv
