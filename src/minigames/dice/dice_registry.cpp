/*
 * Hands out the one DiceRegistry held in the engine's process store and shows it to a field
 * visitor, for both the Dice component and a QA record.
 */
#include "minigames/dice/dice_registry.h"

#include "platform/engine.h"
#include "platform/qa_hooks.h"

namespace sv {

DiceRegistry& DiceState(Engine& engine) { return engine.process().Get<DiceRegistry>(); }

void InspectDiceRegistry(DiceRegistry& registry, FieldVisitor& v) {
  v.Field("rolling", registry.rolling, kState);
  // The lengths are copied into locals, so the visitor never touches the lists themselves.
  int32_t queued = static_cast<int32_t>(registry.rollQueue.size());
  int32_t thrown = static_cast<int32_t>(registry.allDice.size());
  int32_t moving = static_cast<int32_t>(registry.rollingDice.size());
  v.Field("rollQueue", queued, kReadOnly);
  v.Field("allDice", thrown, kReadOnly);
  v.Field("rollingDice", moving, kReadOnly);
  std::vector<int32_t> values;
  for (const RollingDie& d : registry.allDice) values.push_back(d.value());
  v.Field("values", values, kReadOnly);
}

void RegisterDiceQaRecords(QaHooks& hooks) {
  // The registry is looked up on each call, so the record needs no Dice component.
  hooks.AddRecord("DiceRegistry", [](Engine& e, FieldVisitor& v) { InspectDiceRegistry(DiceState(e), v); });
}

}  // namespace sv
