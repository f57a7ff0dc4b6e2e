#pragma once
// A drop-down list drawn in the GUI pass (480 x 800 design units, scaled to the screen): a button
// showing the chosen option; pressing it opens the list below it, and pressing an option chooses
// it, closes the list and tells the value-changed listeners.
//   {"type": "DropDown", "options": ["Classic", ...], "value": 0, "position": [x, y],
//    "size": [w, h], "caption": "Theme"}
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"

namespace sv {

class DropDown final : public Component {
  SV_COMPONENT(DropDown)
 public:
  std::vector<std::string> options;
  int32_t value = 0;              // index of the chosen option
  Vec2 position{300, 16};         // top-left corner of the closed list, design units
  Vec2 size{160, 36};
  std::string caption;            // a small label drawn left of the list; "" for none
  bool expanded = false;

  void AddValueChangedListener(std::function<void(int32_t)> listener) { listeners_.push_back(std::move(listener)); }
  // Chooses option `index` (clamped to the options); listeners hear it when the value changes.
  void SetValue(int32_t index);
  // The text of the chosen option ("" when there are none).
  std::string CurrentText() const;

  void OnCreate() override;
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;

 private:
  std::vector<std::function<void(int32_t)>> listeners_;
};

}  // namespace sv
