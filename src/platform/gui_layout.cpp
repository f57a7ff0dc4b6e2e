/*
 * Places GUI items by keeping a stack of open groups, each with a cursor that moves along its
 * direction as items, spaces and closed child groups use up room. A pass starts with BeginPass,
 * opens areas and groups, and closes each with End, which hands the group's measured size to its
 * parent as one item. Leftover room is known only at End, so the share of a flexible space is
 * stored there by group id and used in the next pass.
 */
#include "platform/gui_layout.h"

#include <algorithm>

#include "platform/check.h"

namespace sv {

void GuiLayout::BeginPass() {
  SV_CHECK(stack_.empty(), "a layout group was left open in the previous pass");
  stack_.clear();
  flexibleShares_.swap(nextFlexibleShares_);
  nextFlexibleShares_.clear();
  // Ids follow the order of the Begin calls, so a stored share reaches the right group only while
  // passes open their groups in the same order.
  nextId_ = 0;
}

void GuiLayout::BeginArea(Rect area, float spacing) {
  Group g;
  g.origin = {area.x, area.y};
  g.available = {area.w, area.h};
  g.spacing = spacing;
  Push(g);
}

void GuiLayout::BeginGroup(bool horizontal, float spacing) {
  Group g;
  g.horizontal = horizontal;
  g.spacing = spacing;
  if (!stack_.empty()) {
    const Group& parent = Top();
    // Must match the offset Next computes when this group ends; the parent's cursor does not move
    // in between.
    const float start = parent.cursor + (parent.hasItem ? parent.spacing : 0);
    g.origin = parent.horizontal ? Vec2{parent.origin.x + start, parent.origin.y}
                                 : Vec2{parent.origin.x, parent.origin.y + start};
    // A group is bounded across its parent's direction only.
    g.available = parent.horizontal ? Vec2{0, parent.available.y} : Vec2{parent.available.x, 0};
  }
  Push(g);
}

void GuiLayout::Push(Group group) {
  group.id = nextId_++;
  stack_.push_back(group);
}

void GuiLayout::End() {
  SV_CHECK(!stack_.empty(), "End without a matching Begin");
  if (stack_.empty()) return;
  const Group g = stack_.back();
  stack_.pop_back();
  if (g.flexibleCount > 0) {
    const float room = g.horizontal ? g.available.x : g.available.y;
    // With 300 of room, 180 fixed and two flexible spaces, each gets 60; an unbounded direction
    // has room 0, which the clamp turns into a share of 0.
    const float share = std::max(0.0f, (room - g.fixedUsed) / static_cast<float>(g.flexibleCount));
    if (nextFlexibleShares_.size() <= static_cast<size_t>(g.id)) nextFlexibleShares_.resize(g.id + 1, 0);
    nextFlexibleShares_[g.id] = share;
  }
  if (stack_.empty()) return;
  const Vec2 size = g.horizontal ? Vec2{g.cursor, g.crossExtent} : Vec2{g.crossExtent, g.cursor};
  Next(size);
}

Rect GuiLayout::Next(Vec2 natural, float width, float height) {
  SV_CHECK(!stack_.empty(), "layout item outside BeginArea");
  if (stack_.empty()) return {0, 0, width > 0 ? width : natural.x, height > 0 ? height : natural.y};
  Group& g = Top();
  const bool stretch = !g.horizontal && g.available.x > 0;
  const float w = width > 0 ? width : (stretch ? g.available.x : natural.x);
  const float h = height > 0 ? height : natural.y;
  const float start = g.cursor + (g.hasItem ? g.spacing : 0);
  const Rect rect = g.horizontal ? Rect{g.origin.x + start, g.origin.y, w, h}
                                 : Rect{g.origin.x, g.origin.y + start, w, h};
  Advance(g, (start - g.cursor) + (g.horizontal ? w : h), false);
  g.crossExtent = std::max(g.crossExtent, g.horizontal ? h : w);
  g.hasItem = true;
  return rect;
}

void GuiLayout::Space(float units) {
  if (!stack_.empty()) Advance(Top(), units, false);
}

void GuiLayout::FlexibleSpace() {
  if (stack_.empty()) return;
  Group& g = Top();
  Advance(g, FlexibleShare(g), true);
  ++g.flexibleCount;
}

void GuiLayout::Advance(Group& g, float amount, bool flexible) {
  g.cursor += amount;
  // Flexible room stays out of fixedUsed, or the share of one pass would shrink the share measured
  // for the next.
  if (!flexible) g.fixedUsed += amount;
}

float GuiLayout::FlexibleShare(const Group& g) const {
  return static_cast<size_t>(g.id) < flexibleShares_.size() ? flexibleShares_[g.id] : 0.0f;
}

}  // namespace sv
