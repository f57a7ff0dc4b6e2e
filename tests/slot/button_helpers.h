#pragma once
// Helpers for the button, bet, payline and paytable tests over SlotWorld: a press held over an
// object, its release, stand-in scenes for the scenes the win button opens, and a forced win.
#include <string>

#include "platform/scene_registry.h"
#include "slot_world.h"

namespace sv::test {

// Faces (cell 3 x reel + row): bells on the middle line pay 40 per line bet and triple bars 30,
// with nothing else of the nine lines paying; on the last face no line pays.
constexpr std::array<int32_t, 9> kBellsInTheMiddle{1, 10, 2, 4, 10, 0, 0, 10, 4};
constexpr std::array<int32_t, 9> kTripleBarsInTheMiddle{1, 3, 0, 0, 3, 10, 10, 3, 4};
constexpr std::array<int32_t, 9> kNothingWins{1, 2, 3, 1, 2, 3, 10, 10, 10};

// Queues a pointer press over the object `name` and runs one frame; the pointer stays down.
inline void PressDown(SlotWorld& world, const std::string& name) {
  GameObject* object = world.engine().Find(name);
  ASSERT_NE(object, nullptr) << name;
  Camera* camera = world.engine().Find("SlotCamera")->GetComponent<Camera>();
  const Vec3 screen = camera->WorldToScreenPoint(object->position());
  world.engine().input().QueuePointerDown({screen.x, screen.y});
  world.Frames(1);
}

inline void ReleasePointer(SlotWorld& world) {
  world.engine().input().QueuePointerUp(world.engine().input().PointerPosition());
  world.Frames(1);
}

// A scene of one object named after it, so that loading it really happens.
inline void AddStandInScene(SlotWorld& world, const std::string& name) {
  // The game's scene list is the registry the engine loads from; tests may add to it.
  SceneRegistry& registry = world.app().scenes();
  registry.Add(SceneEntry{name, "", [name](Engine& engine, const nlohmann::json&) { engine.CreateObject(name); }});
}

}  // namespace sv::test
