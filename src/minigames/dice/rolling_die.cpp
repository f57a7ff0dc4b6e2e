/*
 * Reads a thrown die's state live from its Die component and can throw it again from the stored
 * type, material, point and force. The object is looked up on each call, so a record may outlast
 * its die.
 */
#include "minigames/dice/rolling_die.h"

#include "minigames/dice/dice.h"
#include "minigames/dice/die.h"
#include "platform/engine.h"

namespace sv {

RollingDie::RollingDie(GameObject& object, std::string dieType, std::string material, Vec3 spawn, Vec3 launchForce)
    : gameObject(object.ref()),
      die(object.GetRef<Die>()),
      name(std::move(dieType)),
      mat(std::move(material)),
      spawnPoint(spawn),
      force(launchForce) {}

bool RollingDie::rolling() const {
  const Die* d = die.get();
  return d && d->rolling();
}

int32_t RollingDie::value() const {
  const Die* d = die.get();
  return d ? d->value : 0;
}

void RollingDie::ReRoll() const {
  // A record without a type returns before Destroy, so its die stays.
  if (name.empty()) return;
  GameObject* object = gameObject.get();
  if (!object) return;
  Engine& engine = object->engine();
  engine.Destroy(*object);
  // A type is never split again by the notation: it throws exactly one die.
  Dice::Roll(engine, name, mat, spawnPoint, force);
}

}  // namespace sv
