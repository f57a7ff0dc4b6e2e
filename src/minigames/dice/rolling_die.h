#pragma once
// RollingDie: the registry's record of one thrown die.
#include <string>

#include "platform/game_object.h"
#include "platform/ref.h"

namespace sv {

class Die;

struct RollingDie {
  Ref<GameObject> gameObject;  // the die's scene object
  Ref<Die> die;                // its Die component, found when the record is made
  std::string name;            // the die type ("d6")
  std::string mat;             // the material name
  Vec3 spawnPoint;             // where the die was placed
  Vec3 force;                  // its launch impulse
  int64_t launchFrame = -1;    // the frame it left the queue; -1 while queued

  RollingDie() = default;
  RollingDie(GameObject& object, std::string dieType, std::string material, Vec3 spawn, Vec3 launchForce);

  // The die still moves (false once its object is gone).
  bool rolling() const;
  // The side it shows (0 until read, and once its object is gone).
  int32_t value() const;
  // Destroys the die and throws one die of the same type again, from the same point with the
  // same force (when the record has a type).
  void ReRoll() const;
};

}  // namespace sv
