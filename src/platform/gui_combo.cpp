// The GUI's drop-down (combo): a head button and, while open, one button per item below it.
#include <algorithm>

#include "platform/gui.h"

namespace sv {

int Gui::Combo(Rect rect, const std::string& label, const std::vector<std::string>& items, int selected,
               const GuiStyle* style, const GuiComboList* list) {
  const GuiStyle& look = StyleOr(style, "button");
  const bool inRange = selected >= 0 && static_cast<size_t>(selected) < items.size();
  // The choices and the shown text go in straight after recording, while items_.back() is sure to
  // be this combo.
  Record("combo", label, ToScreen(ApplyFixedSize(rect, look)));
  items_.back().choices = items;
  const std::string shown = inRange ? items[selected] : "";
  items_.back().chosen = shown;

  int result = selected;
  // A choice queued by ChooseItem is erased as it is used, so it counts once; a row clicked below
  // in the same pass overrides it.
  if (auto it = chosen_.find(label); it != chosen_.end()) {
    result = it->second;
    chosen_.erase(it);
  }
  // Kept by label across passes, so combos with the same label share it.
  bool& open = openCombos_[label];
  if (ButtonItem(rect, shown, nullptr, look)) open = !open;
  if (!open) return result;
  const float top = list && list->top >= 0 ? list->top : rect.y + rect.h;
  const bool swatches = list && !list->swatches.empty();
  GuiStyle rowLook = look;
  if (swatches) rowLook.padding.left += rect.h;  // the text keeps clear of the swatch
  for (size_t i = 0; i < items.size(); ++i) {
    const Rect row{rect.x, top + rect.h * static_cast<float>(i), rect.w, rect.h};
    if (ButtonItem(row, items[i], nullptr, rowLook)) {
      result = static_cast<int>(i);
      // The remaining rows are still drawn in this pass.
      open = false;
    }
    if (swatches && i < list->swatches.size()) {
      // With rect.h 50 the inset is 6: the swatch starts 12 in and is 38 wide, ending at 50, the
      // width added to the padding.
      const float inset = rect.h * 0.12f;
      Ornament({row.x + inset * 2, row.y + inset, rect.h - 2 * inset, rect.h - 2 * inset}, list->swatches[i],
               GuiScaleMode::ScaleToFit);
    }
  }
  return result;
}

// The first combo with this label decides, even if a later one has the item; a repeated item gives
// its first index.
bool Gui::ChooseItem(const std::string& label, const std::string& item) {
  for (const GuiItem& drawn : lastItems_) {
    if (drawn.kind != "combo" || drawn.text != label) continue;
    const auto at = std::find(drawn.choices.begin(), drawn.choices.end(), item);
    if (at == drawn.choices.end()) return false;
    chosen_[label] = static_cast<int>(at - drawn.choices.begin());
    return true;
  }
  return false;
}

}  // namespace sv
