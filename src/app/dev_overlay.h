#pragma once
// The developer overlay (F1 in the window): drawn in the GUI's ImGui context after the game's own
// GUI items. It shows the tree of active objects (click one to select it), the selected object's
// components with their inspectable fields, the engine log and the frame times.
#include <string>
#include <utility>
#include <vector>

#include "app/frame_times.h"
#include "platform/ref.h"

namespace sv {

class Engine;
class GameObject;
class Gui;

// One component of an object as the inspector lists it.
struct InspectedComponent {
  std::string type;
  bool enabled = true;
  std::vector<std::pair<std::string, std::string>> fields;  // name, printed value
};

// Every component of `object` with its fields.
std::vector<InspectedComponent> InspectObject(GameObject& object);

class DevOverlay {
 public:
  // Installs itself as `gui`'s overlay; hidden until shown.
  DevOverlay(Engine& engine, Gui& gui);
  ~DevOverlay();
  DevOverlay(const DevOverlay&) = delete;
  DevOverlay& operator=(const DevOverlay&) = delete;

  void Toggle() { visible_ = !visible_; }
  bool visible() const { return visible_; }
  void Select(GameObject* object);
  GameObject* selected() const { return selected_.get(); }
  // Duration of one shown frame, in seconds.
  void RecordFrame(float seconds) { frames_.Add(seconds); }
  const FrameTimes& frames() const { return frames_; }

 private:
  void Draw();
  void DrawFrameTimes();
  void DrawObjectTree();
  void DrawObjectNode(GameObject& object);
  void DrawInspector();
  void DrawLog();

  Engine& engine_;
  Gui& gui_;
  bool visible_ = false;
  Ref<GameObject> selected_;
  FrameTimes frames_;
};

}  // namespace sv
