/*
 * Throws dice in two phases that share the process-wide registry. Roll builds every die at once
 * but leaves it inactive, with one record in allDice and a copy in rollQueue. OnFrame then takes
 * the queue from the front, activates and pushes a die, and moves its record to rollingDice.
 * IsRolling prunes that list after WatchRestedDice has refilled it. It ignores dice still queued,
 * so the registry's `rolling` flag, not IsRolling alone, tells that a throw is over.
 */
#include "minigames/dice/dice.h"

#include <algorithm>

#include "minigames/dice/dice_notation.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/dice/die.h"
#include "minigames/dice/die_placement.h"
#include "minigames/dice/throw_force.h"
#include "platform/engine.h"
#include "platform/physics3d.h"

namespace sv {

namespace {
constexpr float kDieScale = 3;
}  // namespace

void Dice::Roll(Engine& engine, const std::string& dice, const std::string& mat, Vec3 spawnPoint, Vec3 force) {
  DiceRegistry& registry = DiceState(engine);
  // Set before parsing, so even "0d6" leaves it true until OnFrame finds the queue empty and
  // nothing moving.
  registry.rolling = true;
  const DiceCount parsed = ParseDiceNotation(dice);
  Random& random = engine.random();
  Vec3 place = spawnPoint;
  for (int32_t i = 0; i < parsed.count; ++i) {
    PlacementDraws r;
    r.r1 = random.Value();
    r.r2 = random.Value();
    r.r3 = random.Value();
    place = NextDiePosition(place, spawnPoint.z, r);
    GameObject* die = MakeDie(engine, parsed.type, place, {}, {kDieScale, kDieScale, kDieScale}, mat);
    // `place` has already advanced, so the next die is placed from the spot this one would have
    // had.
    if (!die) continue;
    // Separate declarators fix the order of the draws as x, y, z; as arguments of one call their
    // order would be unspecified.
    const float x = 360 * random.Value(), y = 360 * random.Value(), z = 360 * random.Value();
    die->transform.localRotation = die->transform.localRotation * Quat::Euler(x, y, z);
    die->SetActive(false);
    const RollingDie record(*die, parsed.type, mat, place, force);
    registry.allDice.push_back(record);
    registry.rollQueue.push_back(record);
  }
}

int32_t Dice::Value(Engine& engine, const std::string& dieType) {
  int32_t pips = 0;
  for (const RollingDie& d : DiceState(engine).allDice)
    if (dieType.empty() || d.name == dieType) pips += d.value();
  // A 4 and a 3 give 7 * 1000 = 7000.
  return pips * valueMultiplier;
}

void Dice::Clear(Engine& engine) {
  DiceRegistry& registry = DiceState(engine);
  for (const RollingDie& d : registry.allDice)
    if (GameObject* o = d.gameObject.get()) engine.Destroy(*o);
  // Only the dice lists are emptied; the material cache stays for later throws.
  registry.allDice.clear();
  registry.rollingDice.clear();
  registry.rollQueue.clear();
  registry.rolling = false;
}

bool Dice::IsRolling(Engine& engine) {
  DiceRegistry& registry = DiceState(engine);
  WatchRestedDice(registry);
  const int64_t giveUpFrames = FramesForSeconds(kGiveUpSeconds, engine.deltaTime());
  std::erase_if(registry.rollingDice, [&](const RollingDie& d) {
    if (!d.rolling()) return true;
    if (engine.frame() - d.launchFrame < giveUpFrames) return false;
    // The flag also keeps WatchRestedDice from adding the die again on the next call, which would
    // undo the removal below.
    if (Die* die = d.die.get()) die->ForceRead();
    debug(engine, "Dice: a die still moving after " + std::to_string(static_cast<int>(kGiveUpSeconds)) +
                      " s is read as it lies");
    return true;
  });
  return !registry.rollingDice.empty();
}

// A launched die seen at rest can be knocked by a later one; it is waited for again, or the
// result would show while it still moves.
void Dice::WatchRestedDice(DiceRegistry& registry) {
  for (const RollingDie& d : registry.allDice) {
    const Die* die = d.die.get();
    // A queued die is inactive and has no still frames yet, so without the activeSelf test it
    // would count as moving before its launch.
    if (!die || !die->gameObject().activeSelf() || die->givenUp() || !die->rolling()) continue;
    const bool watched = std::any_of(registry.rollingDice.begin(), registry.rollingDice.end(),
                                     [&](const RollingDie& r) { return r.die.get() == die; });
    if (watched) continue;
    registry.rollingDice.push_back(d);  // keeps its launch frame: the give-up bound still holds
  }
}

void Dice::OnFrame() {
  DiceRegistry& registry = DiceState(engine());
  if (!registry.rolling) return;
  rollTime += engine().deltaTime();
  // With rollSpeed 0.25 and frames of 0.1 s, a die goes on the third frame, at 0.3. At most one
  // goes per frame, and the surplus 0.05 is dropped by the reset to 0.
  if (!registry.rollQueue.empty() && rollTime > rollSpeed) {
    RollingDie die = registry.rollQueue.front();
    registry.rollQueue.erase(registry.rollQueue.begin());
    Launch(die);
    // `die` is a copy, so the launch frame is written back to the allDice record. WatchRestedDice
    // copies from there, and an old frame number would make it give the die up too early.
    for (RollingDie& thrown : registry.allDice)
      if (thrown.gameObject.get() == die.gameObject.get()) thrown.launchFrame = die.launchFrame;
    registry.rollingDice.push_back(die);
    rollTime = 0;
  } else if (registry.rollQueue.empty() && !IsRolling(engine())) {
    registry.rolling = false;
  }
}

void Dice::Launch(RollingDie& die) {
  die.launchFrame = engine().frame();
  GameObject* object = die.gameObject.get();
  if (!object) return;
  object->SetActive(true);
  auto* body = object->GetComponent<Rigidbody3D>();
  if (!body) return;
  Random& random = engine().random();
  const float r1 = random.Value(), r2 = random.Value(), r3 = random.Value();
  body->AddImpulse(die.force);
  // The spin is given the length of the scale vector: for a die at scale 3 on each axis that is
  // about 5.2, not 3.
  body->AddAngularImpulse(LaunchSpin(r1, r2, r3, Length(object->transform.localScale)));
}

void Dice::Inspect(FieldVisitor& v) {
  v.Field("rollSpeed", rollSpeed, AtLeast(0));
  v.Field("rollTime", rollTime, kState);
  InspectDiceRegistry(DiceState(engine()), v);
}

}  // namespace sv
