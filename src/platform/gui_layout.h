#pragma once
// Automatic placement for GUI layout rows: an area holds vertical and horizontal groups that hand
// out rectangles one item after another, in GUI units. Flexible spaces share what is left of a
// group; they use the group's size measured in the previous pass, so a layout settles after one
// pass (as any single-pass immediate-mode layout does).
#include <vector>

#include "platform/geometry.h"

namespace sv {

class GuiLayout {
 public:
  // Starts a pass; the measurements of the previous pass stay for the flexible spaces.
  void BeginPass();
  bool Active() const { return !stack_.empty(); }

  // A vertical group filling `area`.
  void BeginArea(Rect area, float spacing);
  // A group inside the current one, its items side by side (horizontal) or stacked.
  void BeginGroup(bool horizontal, float spacing);
  // Closes the innermost group or area and reserves its measured size in the parent.
  void End();

  // The rectangle of the next item. Sizes > 0 are kept; otherwise a vertical group stretches the
  // item over its width and uses `natural` for the rest.
  Rect Next(Vec2 natural, float width = 0, float height = 0);
  // Fixed empty room along the group's direction.
  void Space(float units);
  // A share of the group's leftover room.
  void FlexibleSpace();

 private:
  struct Group {
    bool horizontal = false;
    Vec2 origin;           // top-left corner of the group
    Vec2 available;        // room along each axis; 0 when the parent does not bound it
    float cursor = 0;      // advance along the group's direction
    float crossExtent = 0; // widest item across the direction
    float fixedUsed = 0;   // advance that is not flexible space
    int flexibleCount = 0;
    int id = 0;            // order of the group in the pass, the key of its measurements
    bool hasItem = false;
    float spacing = 0;
  };

  void Push(Group group);
  void Advance(Group& g, float amount, bool flexible);
  float FlexibleShare(const Group& g) const;
  Group& Top() { return stack_.back(); }

  std::vector<Group> stack_;
  std::vector<float> flexibleShares_;      // per group id, measured in the previous pass
  std::vector<float> nextFlexibleShares_;  // per group id, measured in this pass
  int nextId_ = 0;
};

}  // namespace sv
