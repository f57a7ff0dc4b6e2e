#pragma once
// Dice: throws dice and reads them. Its static operations work on the process-wide registry
// (dice_registry.h); a Dice component in the scene runs the launcher, which releases one queued
// die every rollSpeed seconds with its impulse and a random spin, and clears `rolling` once the
// queue is empty and every launched die has been seen at rest.
#include <cstdint>
#include <string>

#include "platform/assets.h"
#include "platform/component.h"

namespace sv {

class Dice final : public Component {
  SV_COMPONENT(Dice)
 public:
  static constexpr int32_t MOUSE_LEFT_BUTTON = 0;
  static constexpr int32_t MOUSE_RIGHT_BUTTON = 1;
  static constexpr int32_t MOUSE_MIDDLE_BUTTON = 2;
  static constexpr int32_t valueMultiplier = 1000;  // coins per pip
  // A die still moving this long after its launch is given up: read as it lies, no longer
  // waited for. Dice rest within about 3 s; this bound only keeps a throw from hanging.
  static constexpr float kGiveUpSeconds = 12;

  float rollSpeed = 0.25f;  // seconds between the launches of queued dice
  float rollTime = 0;       // seconds since the last launch

  // Throws `dice` ("2d6", "d10"): makes each die from its template with material `mat`, placed
  // relative to the one before from `spawnPoint`, turned at random, hidden and queued with
  // `force`. Sets `rolling`.
  static void Roll(Engine& engine, const std::string& dice, const std::string& mat, Vec3 spawnPoint, Vec3 force);
  // The pips of every die of type `dieType` thrown since the last Clear ("" for every die), times
  // valueMultiplier.
  static int32_t Value(Engine& engine, const std::string& dieType);
  // Destroys every thrown die and empties the registry; `rolling` := false.
  static void Clear(Engine& engine);
  // Drops the launched dice that have come to rest (or were given up); whether any still move.
  // A die knocked back into motion after it was seen at rest is waited for again.
  static bool IsRolling(Engine& engine);
  // The die builder: a copy of the die type's template at `position`, turned by `rotation`
  // (degrees), scaled to `scale`, its renderer given material(mat) when mat is not empty. Logs a
  // not-found line and returns nullptr when the type has no template.
  static GameObject* MakeDie(Engine& engine, const std::string& name, Vec3 position, Vec3 rotation, Vec3 scale,
                             const std::string& mat);
  // The material of that name, from the cache or loaded from "Materials/<first part>/<name>"
  // (names like "d6-red-dots") or "Materials/<name>"; null when there is none.
  static MaterialPtr material(Engine& engine, const std::string& name);
  static void debug(Engine& engine, const std::string& text);

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

 private:
  static void WatchRestedDice(struct DiceRegistry& registry);
  void Launch(struct RollingDie& die);
};

}  // namespace sv
