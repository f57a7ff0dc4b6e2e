#pragma once
// A drop-down list drawn in the GUI pass (480 x 800 design units, scaled to the screen) as the
// GUI's combo: a button showing the chosen option that opens the list below it; choosing an option
// (by the pointer, or `gui-choose LABEL ITEM` in a QA script) tells the value-changed listeners.
// The combo's label is the caption, or the object's name when there is no caption.
//   {"type": "DropDown", "options": ["Classic", ...], "value": 0, "position": [x, y],
//    "size": [w, h], "caption": "Theme", "listTop": 160, "swatches": ["art", ...]}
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
  float listTop = -1;             // design units where the open list starts; negative: under the head
  std::vector<Texture> swatches;  // a picture per option, shown beside it in the open list

  void AddValueChangedListener(std::function<void(int32_t)> listener) { listeners_.push_back(std::move(listener)); }
  // Chooses option `index` (clamped to the options); listeners hear it when the value changes.
  void SetValue(int32_t index);
  // The combo's label in the GUI pass.
  std::string Label() const;

  void OnCreate() override;
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;

 private:
  std::vector<std::function<void(int32_t)>> listeners_;
};

}  // namespace sv
