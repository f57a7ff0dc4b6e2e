#pragma once
// The dice's process-wide registry: it outlives the scene and is emptied only by Dice::Clear.
#include <string>
#include <vector>

#include "minigames/dice/rolling_die.h"
#include "platform/assets.h"

namespace sv {

class Engine;
class FieldVisitor;
class QaHooks;

struct DiceRegistry {
  bool rolling = true;                  // dice are queued or moving; true when the process starts
  std::vector<RollingDie> rollQueue;    // made but not yet launched, in order
  std::vector<RollingDie> allDice;      // every die thrown since the last Clear
  std::vector<RollingDie> rollingDice;  // launched and not yet seen at rest
  std::vector<std::string> matNames;    // the material cache: names ...
  std::vector<MaterialPtr> materials;   // ... and materials, by the same index
};

DiceRegistry& DiceState(Engine& engine);

// The registry's fields for QA: `rolling` (settable), the three lists' lengths and `values`, the
// value of every thrown die in throwing order (read only).
void InspectDiceRegistry(DiceRegistry& registry, FieldVisitor& v);

// `print DiceRegistry.rolling` and the rest, in any scene.
void RegisterDiceQaRecords(QaHooks& hooks);

}  // namespace sv
