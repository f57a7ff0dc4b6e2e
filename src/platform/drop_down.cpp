/*
 * Draws a list of options through the GUI's combo and passes a new choice on to listeners. In the
 * GUI pass, OnGui hands the options and the current index to the combo; an index that differs goes
 * to SetValue, which clamps it, stores it and calls the listeners. OnCreate brings the index
 * loaded from data into range without telling anyone.
 */
#include "platform/drop_down.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/gui.h"

namespace sv {

namespace {

// Position, size and the caption's place are in these units. OnGui scales x and y separately, so
// on a 960 x 1600 screen both factors are 2, and a different aspect ratio stretches the list.
constexpr Vec2 kDesignSize{480, 800};

// The head and the rows: the skin's violet pills with gold lettering.
GuiStyle ListStyle() {
  GuiStyle s = GuiSkin::Default().Get("quietbutton");
  s.fontSize = 15;
  s.alignment = GuiAlign::MiddleCenter;
  s.textColor = {1, 0.88f, 0.45f, 1};
  return s;
}

GuiStyle CaptionStyle() {
  GuiStyle s = GuiSkin::Default().Get("label");
  s.fontSize = 13;
  s.alignment = GuiAlign::MiddleRight;
  s.textColor = {0.79f, 0.76f, 0.90f, 1};
  return s;
}

}  // namespace

// With three options, index 7 becomes 2 and -1 becomes 0. Choosing the current option again is
// silent, and so is a call while there are no options.
void DropDown::SetValue(int32_t index) {
  if (options.empty()) return;
  const int32_t clamped = std::clamp<int32_t>(index, 0, static_cast<int32_t>(options.size()) - 1);
  if (clamped == value) return;
  value = clamped;
  // The loop runs over a copy, so a listener may add another one without invalidating the
  // iteration; the new one first hears the next change.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener(value);
}

void DropDown::OnCreate() {
  if (!options.empty()) value = std::clamp<int32_t>(value, 0, static_cast<int32_t>(options.size()) - 1);
}

void DropDown::OnGui(Gui& gui) {
  const Rect rect{position.x, position.y, size.x, size.y};
  const Vec2 screen = engine().screenSize();
  gui.SetMatrix({screen.x / kDesignSize.x, screen.y / kDesignSize.y, 1});
  if (!caption.empty()) {
    static const GuiStyle captionStyle = CaptionStyle();
    // The caption's box ends 6 units left of the list: with x = 300 it spans 210 to 294, and the
    // right alignment sets the text against that edge.
    gui.Label({rect.x - 90, rect.y, 84, rect.h}, caption, &captionStyle);
  }
  static const GuiStyle listStyle = ListStyle();
  GuiComboList list;
  list.top = listTop;
  for (const Texture& swatch : swatches) list.swatches.push_back(swatch);
  const int chosen = gui.Combo(rect, Label(), options, value, &listStyle, &list);
  if (chosen != value) SetValue(chosen);
}

std::string DropDown::Label() const { return caption.empty() ? gameObject().name() : caption; }

void DropDown::Inspect(FieldVisitor& v) {
  v.Field("options", options);
  // Only the lower bound is fixed here. The upper one depends on how many options there are, so
  // OnCreate applies it.
  v.Field("value", value, AtLeast(0));
  v.Field("position", position);
  v.Field("size", size);
  v.Field("caption", caption);
  v.Field("listTop", listTop);
  v.Field("swatches", swatches);
}

}  // namespace sv
