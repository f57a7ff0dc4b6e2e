#pragma once
// Buttons pressed through a camera's ray: the scene object a camera sees at a screen point, and
// the entries of a button list whose object that is. A button list is any vector of records with
// a `sprite` link to the button's object (an empty link is skipped).
#include <cstddef>

#include "platform/engine.h"
#include "platform/geometry.h"
#include "platform/rendering.h"

namespace sv {

// The first object the ray from `camera` through the screen point hits within `reach`, or nullptr.
inline GameObject* ObjectAtScreenPoint(const Engine& engine, const Camera& camera, Vec2 screen, float reach) {
  const auto hit = engine.Raycast(camera.ScreenPointToRay(screen), reach);
  return hit ? hit->object : nullptr;
}

// Calls `press(button)` for every button of `buttons`, in list order, whose object is the one the
// camera sees at the screen point.
template <typename Buttons, typename Press>
void PressButtonsAt(const Engine& engine, const Camera& camera, Vec2 screen, float reach, Buttons& buttons,
                    Press press) {
  GameObject* hit = ObjectAtScreenPoint(engine, camera, screen, reach);
  if (!hit) return;
  // By index, so a press that grows the list does not break the loop.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].sprite && buttons[i].sprite.get() == hit) press(buttons[i]);
}

}  // namespace sv
