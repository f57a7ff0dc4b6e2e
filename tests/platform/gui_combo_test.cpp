// The GUI drop-down: chosen from a script by label and item, or opened and picked with the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui.h"

namespace sv {
namespace {

const std::vector<std::string> kThemes{"Classic", "Neon", "Gold"};

struct ComboWorld {
  Gui gui;
  int selected = 0;
  // One pass drawing the themes combo; returns what it recorded for it.
  GuiItem Pass(GuiPointer pointer = {{-100, -100}, false}) {
    gui.BeginPass({480, 800}, pointer, 1.0f / 60.0f);
    selected = gui.Combo({100, 100, 200, 40}, "Theme", kThemes, selected);
    gui.EndPass();
    for (const GuiItem& item : gui.LastPassItems())
      if (item.kind == "combo") return item;
    return {};
  }
};

TEST(GuiCombo, IsRecordedWithItsLabelItemsAndShownItem) {
  ComboWorld w;
  const GuiItem combo = w.Pass();
  EXPECT_EQ(combo.text, "Theme");
  EXPECT_EQ(combo.choices, kThemes);
  EXPECT_EQ(combo.chosen, "Classic");
}

TEST(GuiCombo, AScriptChoosesByLabelAndItem) {
  struct Case {
    const char* label;
    const char* item;
    bool found;
    int after;  // the selection once the pending choice (if any) is taken
  };
  const Case cases[] = {
      {"Theme", "Gold", true, 2}, {"Theme", "Neon", true, 1}, {"Theme", "Plain", false, 0}, {"Skin", "Gold", false, 0}};
  for (const Case& c : cases) {
    ComboWorld w;
    w.Pass();
    EXPECT_EQ(w.gui.ChooseItem(c.label, c.item), c.found) << c.label << " " << c.item;
    EXPECT_EQ(w.gui.PressPending(), c.found);
    w.Pass();
    EXPECT_FALSE(w.gui.PressPending());
    EXPECT_EQ(w.selected, c.after) << c.label << " " << c.item;
    EXPECT_EQ(w.Pass().chosen, kThemes[c.after]);
  }
}

TEST(GuiCombo, ThePointerOpensTheListAndPicksAnItem) {
  ComboWorld w;
  w.Pass();
  ASSERT_TRUE(w.gui.PressButton("Classic")) << "the head shows the selected item";
  for (int i = 0; i < 3; ++i) w.Pass();
  ASSERT_TRUE(w.gui.PressButton("Gold")) << "the open list shows every item";
  for (int i = 0; i < 3; ++i) w.Pass();
  EXPECT_EQ(w.selected, 2);
  EXPECT_FALSE(w.gui.PressButton("Neon")) << "the list closes after a pick";
}

}  // namespace
}  // namespace sv
