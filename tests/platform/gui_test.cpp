/*
 * Draws small screens through the immediate-mode Gui and checks what comes back. Between BeginPass
 * and EndPass a widget call returns its result and leaves a GuiItem, which PressButton and the
 * checks look up by text after the pass. Injected presses and typed text are queued and take
 * effect over the passes that follow, so tests draw the same function again until the queue is
 * empty. The later tests cover layout rows, clipping by groups, and the Dear ImGui draw data and
 * contexts underneath.
 */
#include "platform/gui.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

namespace sv {
namespace {

constexpr Vec2 kDesign{480, 800};

using Draw = std::function<void(Gui&)>;

// Runs one pass of `draw` on `gui`.
void Pass(Gui& gui, const Draw& draw, GuiPointer pointer = {{-100, -100}, false}, Vec2 screen = kDesign) {
  gui.BeginPass(screen, pointer, 1.0f / 60.0f);
  draw(gui);
  gui.EndPass();
}

// Returns the first match in draw order, or null. The pointer leads into the Gui's own list, so
// look the item up again after another pass.
const GuiItem* FindItem(const Gui& gui, const std::string& kind, const std::string& text) {
  for (const GuiItem& item : gui.LastPassItems()) {
    if (item.kind == kind && item.text == text) return &item;
  }
  return nullptr;
}

// For failure messages, so a wrong rectangle is shown with its numbers.
std::string Describe(const Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}

// --- Pressing by text -------------------------------------------------------------------------

struct PressCase {
  const char* name;
  std::vector<std::string> buttons;  // drawn top to bottom, one per row
  std::string target;
  int pressedIndex;  // which drawn button reports the press; -1: PressButton fails
};

class GuiPressByText : public testing::TestWithParam<PressCase> {};
// The case as ctest shows it: its description.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

// The same buttons are drawn in five passes and every result is kept, so a press reported early,
// twice or by the wrong button shows up as well as a missing one.
TEST_P(GuiPressByText, ButtonReturnsTrueOnceInThePassOfTheInjectedRelease) {
  const PressCase& c = GetParam();
  Gui gui;
  std::vector<std::vector<bool>> results;  // per pass, per button
  auto draw = [&](Gui& g) {
    // Starts the row for this pass; the button loop fills it in drawing order.
    results.emplace_back();
    for (size_t i = 0; i < c.buttons.size(); ++i) {
      // Rows are 60 apart and 50 high, so the buttons do not overlap: the second covers 160 to
      // 210.
      const Rect rect{100, 100 + 60 * static_cast<float>(i), 120, 50};
      const std::string& label = c.buttons[i];
      // The prefix art: asks for a picture button. The four characters are cut off, so
      // art:PlayTile draws a texture named PlayTile, and that name is what PressButton has to
      // match.
      const bool pressed = label.rfind("art:", 0) == 0 ? g.Button(rect, GuiTexture{label.substr(4), {64, 64}})
                                                        : g.Button(rect, label);
      results.back().push_back(pressed);
    }
  };
  Pass(gui, draw);
  const bool found = gui.PressButton(c.target);
  ASSERT_EQ(found, c.pressedIndex >= 0) << c.name;
  EXPECT_EQ(gui.PressPending(), found) << c.name;
  // Two of these passes carry the press and the release; the other two show that it is not
  // reported again.
  for (int i = 0; i < 4; ++i) Pass(gui, draw);
  EXPECT_FALSE(gui.PressPending()) << c.name;

  // Pass 1 draws, pass 2 holds the injected press, pass 3 releases it: only pass 3 reports it.
  for (size_t pass = 0; pass < results.size(); ++pass) {
    for (size_t b = 0; b < c.buttons.size(); ++b) {
      // With pressedIndex -1 no button index matches, so every result in every pass must be false.
      const bool expected = pass == 2 && static_cast<int>(b) == c.pressedIndex;
      EXPECT_EQ(results[pass][b], expected) << c.name << ": pass " << pass << ", button " << b;
    }
  }
}

// The rows also fix how a text is matched: the first drawn button wins when two show the same
// text, and upper and lower case count, so spin does not find Spin.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuiPressByText,
    testing::Values(PressCase{"single button", {"Spin"}, "Spin", 0},
                    PressCase{"second of three", {"Watch Now!", "Not Now", "Don't Offer Again"}, "Not Now", 1},
                    PressCase{"first of two with the same text", {"Get Coins!", "Get Coins!"}, "Get Coins!", 0},
                    PressCase{"picture button by its art name", {"Close", "art:PlayTile"}, "PlayTile", 1},
                    PressCase{"text that no button shows", {"Spin", "Max Bet"}, "Lobby", -1},
                    PressCase{"text matching case only loosely", {"Spin"}, "spin", -1}),
    test::NameOfCase());

// A plain TEST under this name is a suite of its own, since the parameterised cases are registered
// with the prefix Cases/.
TEST(GuiPressByText, LooksOnlyAtTheLastPass) {
  Gui gui;
  Pass(gui, [](Gui& g) { g.Button({0, 0, 100, 40}, "Old"); });
  Pass(gui, [](Gui& g) { g.Button({0, 0, 100, 40}, "New"); });
  EXPECT_FALSE(gui.PressButton("Old"));
  EXPECT_TRUE(gui.PressButton("New"));
}

TEST(GuiPressByText, WorksUnderAMatrixAndInsideGroups) {
  Gui gui;
  int presses = 0;
  auto draw = [&](Gui& g) {
    g.SetMatrix({2, 2, 1});
    g.BeginGroup({20, 20, 440, 760});
    // The group moves the button to (190, 430) and the matrix doubles that to (380, 860) on
    // screen, 200 by 100. The injected press has to land there and not at the local numbers.
    if (g.Button({170, 410, 100, 50}, "Get Coins!")) ++presses;
    g.EndGroup();
  };
  Pass(gui, draw, {}, {960, 1600});
  ASSERT_TRUE(gui.PressButton("Get Coins!"));
  for (int i = 0; i < 3; ++i) Pass(gui, draw, {}, {960, 1600});
  EXPECT_EQ(presses, 1);
}

// --- Real pointer -------------------------------------------------------------------------------

struct PointerCase {
  const char* name;
  // A click needs at least two entries, one with the button down and one with it up again.
  std::vector<GuiPointer> pointer;  // one per pass, after a first pass that places the button
  bool pressed;
};

class GuiRealPointer : public testing::TestWithParam<PointerCase> {};
// The case as ctest shows it: its description.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

TEST_P(GuiRealPointer, PressesOnlyWhenDownAndUpOverTheButton) {
  const PointerCase& c = GetParam();
  Gui gui;
  int presses = 0;
  // Counts presses, so a button that reported true in several passes would fail too.
  auto draw = [&](Gui& g) {
    if (g.Button({100, 400, 100, 50}, "Watch Now!")) ++presses;
  };
  Pass(gui, draw);
  for (const GuiPointer& p : c.pointer) Pass(gui, draw, p);
  EXPECT_EQ(presses, c.pressed ? 1 : 0) << c.name;
}

// The button covers x 100 to 200 and y 400 to 450, so this is its centre and the next point is
// well outside.
const Vec2 kOnButton{150, 425};
const Vec2 kOffButton{300, 600};

// What counts is where the pointer goes down and where it comes up. Leaving the button while
// holding and returning before the release still presses it, while a press begun outside does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuiRealPointer,
    testing::Values(PointerCase{"down and up over it", {{kOnButton, false}, {kOnButton, true}, {kOnButton, false}}, true},
                    PointerCase{"released outside", {{kOnButton, false}, {kOnButton, true}, {kOffButton, false}}, false},
                    PointerCase{"pressed outside, released over it",
                                {{kOffButton, false}, {kOffButton, true}, {kOnButton, true}, {kOnButton, false}},
                                false},
                    PointerCase{"held without release", {{kOnButton, false}, {kOnButton, true}, {kOnButton, true}}, false},
                    PointerCase{"dragged out and back before release",
                                {{kOnButton, false}, {kOnButton, true}, {kOffButton, true}, {kOnButton, false}},
                                true}),
    test::NameOfCase());

// --- Recording ----------------------------------------------------------------------------------

struct RecordCase {
  const char* name;
  Draw draw;
  Vec2 screen;
  // Filled in the order kind, text, rectangle and, for pictures, the texture name. The rectangle
  // is in screen units, after groups and matrix.
  GuiItem expected;
};

class GuiRecording : public testing::TestWithParam<RecordCase> {};
// The case as ctest shows it: its description.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

TEST_P(GuiRecording, RecordsKindTextAndScreenRectangle) {
  const RecordCase& c = GetParam();
  Gui gui;
  Pass(gui, c.draw, {}, c.screen);
  // The item is looked up by kind and text, so a row may draw other items beside the one it
  // checks.
  const GuiItem* item = FindItem(gui, c.expected.kind, c.expected.text);
  ASSERT_NE(item, nullptr) << c.name;
  EXPECT_EQ(item->rect, c.expected.rect) << c.name << ": got " << Describe(item->rect);
  EXPECT_EQ(item->texture, c.expected.texture) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuiRecording,
    testing::Values(
        RecordCase{"label at scale 1", [](Gui& g) { g.Label({10, 20, 100, 30}, "Total Score: 12"); }, kDesign,
                   {"label", "Total Score: 12", {10, 20, 100, 30}}},
        RecordCase{"box with text", [](Gui& g) { g.Box({0, 0, 480, 800}, "Paytable"); }, kDesign,
                   {"box", "Paytable", {0, 0, 480, 800}}},
        RecordCase{"design layout at scale 2 doubles rectangles",
                   [](Gui& g) {
                     // Position and size are both scaled: {100, 400, 100, 50} becomes {200, 800,
                     // 200, 100}.
                     g.SetMatrix({2, 2, 1});
                     g.Button({100, 400, 100, 50}, "Watch Now!");
                   },
                   {960, 1600}, {"button", "Watch Now!", {200, 800, 200, 100}}},
        RecordCase{"uneven scale",
                   [](Gui& g) {
                     // Each axis has its own factor: x 100 * 1.5 = 150 and width 40 * 1.5 = 60, y
                     // 100 * 0.5 = 50 and height 20 * 0.5 = 10.
                     g.SetMatrix({1.5f, 0.5f, 1});
                     g.Label({100, 100, 40, 20}, "x");
                   },
                   {720, 400}, {"label", "x", {150, 50, 60, 10}}},
        RecordCase{"inside a centred popup group",
                   [](Gui& g) {
                     // The group offset is added before scaling: (300 + 20) * 2 = 640 and (260 +
                     // 20) * 2 = 560.
                     g.SetMatrix({2, 2, 1});
                     g.BeginGroup({20, 20, 440, 760}, &g.Skin().Get("box"));
                     g.Button({300, 260, 100, 50}, "Double Payout");
                     g.EndGroup();
                   },
                   {960, 1600}, {"button", "Double Payout", {640, 560, 200, 100}}},
        RecordCase{"nested groups add up",
                   [](Gui& g) {
                     // Offsets of open groups add up: 10 + 5 + 1 = 16 and 20 + 5 + 2 = 27 for the
                     // inner label.
                     g.BeginGroup({10, 20, 400, 400});
                     g.BeginGroup({5, 5, 100, 100});
                     g.Label({1, 2, 30, 40}, "inner");
                     g.EndGroup();
                     g.Label({1, 2, 30, 40}, "outer");
                     g.EndGroup();
                   },
                   kDesign, {"label", "inner", {16, 27, 30, 40}}},
        RecordCase{"after a nested group closes",
                   [](Gui& g) {
                     // Closing the inner group takes away just its own offset, which leaves 10 + 1
                     // = 11 and 20 + 2 = 22.
                     g.BeginGroup({10, 20, 400, 400});
                     g.BeginGroup({5, 5, 100, 100});
                     g.EndGroup();
                     g.Label({1, 2, 30, 40}, "outer");
                     g.EndGroup();
                   },
                   kDesign, {"label", "outer", {11, 22, 30, 40}}},
        RecordCase{"picture keeps its art name",
                   [](Gui& g) { g.DrawTexture({0, 0, 480, 800}, {"doubleWinImage", {480, 800}}); }, kDesign,
                   {"texture", "", {0, 0, 480, 800}, "doubleWinImage"}},
        RecordCase{"style with a fixed height",
                   [](Gui& g) {
                     // A copy of the skin's style, so the fixed height does not change the skin
                     // for other boxes. It replaces the height 0 passed to Box, and the recorded
                     // rectangle gets 90.
                     GuiStyle style = g.Skin().Get("box");
                     style.fixedHeight = 90;
                     g.Box({60, 355, 360, 0}, "", &style);
                   },
                   kDesign, {"box", "", {60, 355, 360, 90}}},
        RecordCase{"text field records its value",
                   [](Gui& g) { g.TextField({10, 10, 100, 24}, "Ann", 12); }, kDesign,
                   {"textfield", "Ann", {10, 10, 100, 24}}}),
    test::NameOfCase());

TEST(GuiRecording, KeepsDrawOrderAndResetsTheMatrixEachPass) {
  Gui gui;
  Pass(gui, [](Gui& g) {
    g.SetMatrix({2, 2, 1});
    g.Box({0, 0, 10, 10}, "a");
    g.Label({0, 0, 10, 10}, "b");
  });
  // This pass sets no matrix. If the factor 2 of the first pass were carried over, the box would
  // be recorded 20 wide.
  Pass(gui, [](Gui& g) {
    g.Box({0, 0, 10, 10}, "a");
    g.Label({0, 0, 10, 10}, "b");
    g.Button({0, 0, 10, 10}, "c");
  });
  const std::vector<GuiItem>& items = gui.LastPassItems();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].kind, "box");
  EXPECT_EQ(items[1].kind, "label");
  EXPECT_EQ(items[2].kind, "button");
  EXPECT_EQ(items[0].rect, (Rect{0, 0, 10, 10})) << "the matrix must be back to 1";
  EXPECT_EQ(gui.GetColor(), (Color{1, 1, 1, 1}));
}

TEST(GuiRecording, OutlinedLabelRecordsEveryCopy) {
  // An outline is the text drawn four times offset and once on top.
  Gui gui;
  Pass(gui, [](Gui& g) {
    const Rect r{190, 360, 100, 80};
    const Color previous = g.GetColor();
    // The colour stays set until it is changed, so the old one is saved and put back before the
    // copy on top is drawn.
    g.SetColor({0, 0, 0, 1});
    for (Vec2 d : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) g.Label({r.x + d.x, r.y + d.y, r.w, r.h}, "250");
    g.SetColor(previous);
    g.Label(r, "250");
  });
  // Copies with equal text are kept as separate items. A search by text would meet the first one,
  // at x 189, so the copy on top is taken from the end of the list.
  ASSERT_EQ(gui.LastPassItems().size(), 5u);
  EXPECT_EQ(gui.LastPassItems().back().rect, (Rect{190, 360, 100, 80}));
}

// --- Text fields ----------------------------------------------------------------------------------

struct TypingCase {
  const char* name;
  std::string initial;
  int maxLength;
  // Runs once between two passes and queues text or keys, which the following passes feed to the
  // field.
  std::function<void(Gui&)> type;
  std::string expected;
};

class GuiTyping : public testing::TestWithParam<TypingCase> {};
// The case as ctest shows it: its description.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

TEST_P(GuiTyping, TypedTextReachesTheFieldValue) {
  const TypingCase& c = GetParam();
  Gui gui;
  std::string name = c.initial;
  auto draw = [&](Gui& g) {
    g.Label({10, 100, 100, 24}, "Your Name: ");
    // The field keeps no value for the caller: it is given the current text and returns the edited
    // one, so the result has to be stored for the next pass.
    name = g.TextField({110, 100, 100, 24}, name, c.maxLength);
  };
  Pass(gui, draw);
  c.type(gui);
  // The limit of 20 passes turns a queue that does not empty into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 20 && gui.TypingPending(); ++i) Pass(gui, draw);
  // Draws the field once more with the final value, which the recorded item is then searched for.
  Pass(gui, draw);
  EXPECT_FALSE(gui.TypingPending()) << c.name;
  EXPECT_EQ(name, c.expected) << c.name;
  EXPECT_EQ(FindItem(gui, "textfield", c.expected) != nullptr, true) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuiTyping,
    testing::Values(TypingCase{"into an empty field", "", 12, [](Gui& g) { EXPECT_TRUE(g.TypeText("Ann")); }, "Ann"},
                    TypingCase{"appends to the value", "Jo", 12, [](Gui& g) { g.TypeText("hn"); }, "John"},
                    TypingCase{"cut at the maximum length", "", 5, [](Gui& g) { g.TypeText("abcdefgh"); }, "abcde"},
                    TypingCase{"backspace in order",
                               "",
                               12,
                               [](Gui& g) {
                                 // Text and keys share one order: Anna loses two letters and
                                 // becomes An, then y makes it Any. Handling the keys apart from
                                 // the text would give another result.
                                 g.TypeText("Anna");
                                 g.PressKey(GuiKey::Backspace);
                                 g.PressKey(GuiKey::Backspace);
                                 g.TypeText("y");
                               },
                               "Any"},
                    TypingCase{"in two parts", "", 12,
                               [](Gui& g) {
                                 // The second call arrives while the first text may still be
                                 // waiting, and must add to it and not replace it.
                                 g.TypeText("Star");
                                 g.TypeText("vault");
                               },
                               "Starvault"},
                    TypingCase{"non-ASCII text", "", 12, [](Gui& g) { g.TypeText("Zoë"); }, "Zoë"}),
    test::NameOfCase());

TEST(GuiTyping, TypeTextNeedsATextField) {
  Gui gui;
  Pass(gui, [](Gui& g) { g.Button({0, 0, 50, 50}, "Save Score"); });
  // With no text field in the last pass the text is refused and nothing is queued, so it cannot
  // turn up later in a field drawn by another screen.
  EXPECT_FALSE(gui.TypeText("Ann"));
  EXPECT_FALSE(gui.TypingPending());
}

TEST(GuiTyping, KeyboardTextGoesToAFieldClickedWithThePointer) {
  Gui gui;
  std::string first, second;
  auto draw = [&](Gui& g) {
    first = g.TextField({10, 10, 200, 30}, first, 20);
    second = g.TextField({10, 60, 200, 30}, second, 20);
  };
  // The second field covers y 60 to 90 and the first ends at 40, so this point hits the second
  // alone.
  const Vec2 onSecond{100, 75};
  Pass(gui, draw);
  Pass(gui, draw, {onSecond, true});
  Pass(gui, draw, {onSecond, false});
  EXPECT_TRUE(gui.WantsTextInput());
  // Goes in as real keyboard input does, to the field that has the focus from the click above,
  // unlike TypeText, which needs no click.
  gui.AddInputCharacters("hi");
  Pass(gui, draw, {onSecond, false});
  gui.PressKey(GuiKey::Enter);
  Pass(gui, draw, {onSecond, false});
  Pass(gui, draw, {onSecond, false});
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "hi");
  EXPECT_FALSE(gui.WantsTextInput()) << "enter ends the editing";
}

TEST(GuiTyping, TypedTextThenSaveButtonSeesTheName) {
  // The leaderboard's flow: type a name, then press the save button by its text.
  Gui gui;
  std::string name, saved;
  auto draw = [&](Gui& g) {
    g.BeginArea({0, 0, 480, 800});
    g.BeginHorizontal();
    g.LayoutLabel("Your Name: ");
    name = g.LayoutTextField(name, 20, 100);
    // The field is drawn before the button, so name already holds this pass's text when the press
    // is reported.
    if (g.LayoutButton("Save Score", 80) && !name.empty()) saved = name;
    g.EndHorizontal();
    g.EndArea();
  };
  Pass(gui, draw);
  ASSERT_TRUE(gui.TypeText("Nova"));
  while (gui.TypingPending()) Pass(gui, draw);
  // Pressed after the typing queue has run empty; a press queued earlier could save part of the
  // name.
  ASSERT_TRUE(gui.PressButton("Save Score"));
  while (gui.PressPending()) Pass(gui, draw);
  EXPECT_EQ(saved, "Nova");
}

// --- Layout rows ----------------------------------------------------------------------------------

TEST(GuiLayoutRows, PlacesRowsWithFixedAndNaturalWidths) {
  Gui gui;
  auto draw = [](Gui& g) {
    // Sizes in the area are given in design units, and the recorded ones are twice as large:
    // widths 40, 190 and 110 become 80, 380 and 220, and the spacing of 4 becomes 8.
    g.SetMatrix({2, 2, 1});
    g.BeginArea({0, 0, 480, 800}, 4);
    g.LayoutLabel("Total Score: 12");
    g.BeginHorizontal(4);
    g.LayoutLabel("RANK", 40);
    g.LayoutLabel("NAME", 190);
    g.LayoutLabel("SCORE", 110);
    g.EndHorizontal();
    g.EndArea();
    g.BeginArea({320, 2, 28, 20});
    g.LayoutButton("X");
    g.EndArea();
  };
  Pass(gui, draw, {}, {960, 1600});
  const GuiItem* total = FindItem(gui, "label", "Total Score: 12");
  const GuiItem* rank = FindItem(gui, "label", "RANK");
  const GuiItem* name = FindItem(gui, "label", "NAME");
  const GuiItem* score = FindItem(gui, "label", "SCORE");
  const GuiItem* close = FindItem(gui, "button", "X");
  // Stops here if an item is absent, because the checks below read through these pointers.
  ASSERT_TRUE(total && rank && name && score && close);
  EXPECT_EQ(total->rect.x, 0);
  EXPECT_EQ(total->rect.w, 960) << "a vertical area stretches its items";
  EXPECT_EQ(rank->rect.y, total->rect.y + total->rect.h + 8) << "rows follow with the spacing";
  EXPECT_EQ(rank->rect.w, 80);
  EXPECT_EQ(name->rect.x, rank->rect.x + 80 + 8);
  EXPECT_EQ(name->rect.w, 380);
  EXPECT_EQ(score->rect.x, name->rect.x + 380 + 8);
  // The area at (320, 2) with width 28 gives 640, 4 and 56. The height follows from the text and
  // is taken from the item itself, so it is left open.
  EXPECT_EQ(close->rect, (Rect{640, 4, 56, close->rect.h}));
}

TEST(GuiLayoutRows, FlexibleSpacePushesToTheFarEndFromTheSecondPass) {
  Gui gui;
  auto draw = [](Gui& g) {
    g.BeginArea({0, 0, 400, 100}, 0);
    g.BeginHorizontal(0);
    g.LayoutButton("A", 50);
    g.FlexibleSpace();
    g.LayoutButton("B", 50);
    g.EndHorizontal();
    g.EndArea();
  };
  Pass(gui, draw);
  // The flexible space has its final width from the second pass on. B then ends at the right edge:
  // 400 - 50 = 350, with 300 between the buttons.
  Pass(gui, draw);
  const GuiItem* b = FindItem(gui, "button", "B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->rect.x, 350);
}

TEST(GuiLayoutRows, NaturalWidthGrowsWithTheText) {
  Gui gui;
  Pass(gui, [](Gui& g) {
    g.BeginArea({0, 0, 480, 800});
    g.BeginHorizontal();
    g.LayoutLabel("Hi");
    g.LayoutLabel("Player name alredy exist");
    // A label without text is still recorded, narrower than one with two letters.
    g.LayoutLabel("");
    g.EndHorizontal();
    g.EndArea();
  });
  const GuiItem* shortText = FindItem(gui, "label", "Hi");
  const GuiItem* longText = FindItem(gui, "label", "Player name alredy exist");
  const GuiItem* empty = FindItem(gui, "label", "");
  ASSERT_TRUE(shortText && longText && empty);
  EXPECT_GT(shortText->rect.w, 0);
  // The long text has 24 characters against 2, so four times the width leaves room for letters of
  // uneven width.
  EXPECT_GT(longText->rect.w, shortText->rect.w * 4);
  EXPECT_LT(empty->rect.w, shortText->rect.w);
  EXPECT_EQ(shortText->rect.h, longText->rect.h);
}

// --- Groups clip --------------------------------------------------------------------------------

TEST(GuiGroups, AButtonOutsideItsGroupCannotBePressed) {
  Gui gui;
  int presses = 0;
  auto draw = [&](Gui& g) {
    g.BeginGroup({0, 0, 100, 100});
    // The group shows x and y from 0 to 100 and the button starts at 150, so it is clipped away
    // entirely. Being recorded makes PressButton accept it, but the injected click does not reach
    // it.
    if (g.Button({150, 150, 50, 50}, "Hidden")) ++presses;
    g.EndGroup();
  };
  Pass(gui, draw);
  ASSERT_TRUE(gui.PressButton("Hidden")) << "it is still recorded";
  for (int i = 0; i < 3; ++i) Pass(gui, draw);
  EXPECT_EQ(presses, 0);
}

// --- Rendering access ---------------------------------------------------------------------------

TEST(GuiDrawData, PicturesResolveThroughThePassTable) {
  Gui gui;
  // There is nothing to render before the first pass has ended, so callers have to allow for null.
  EXPECT_EQ(gui.DrawData(), nullptr);
  Pass(gui, [](Gui& g) {
    g.DrawTexture({0, 0, 10, 10}, {"a", {1, 1}});
    g.DrawTexture({0, 0, 10, 10}, {"b", {1, 1}});
    // The first picture comes back after the second one, so ImGui cannot merge the two draws and
    // the order a, b, a can be seen in the commands.
    g.DrawTexture({0, 0, 10, 10}, {"a", {1, 1}});
    g.Label({0, 20, 100, 20}, "text");
  });
  ASSERT_NE(gui.DrawData(), nullptr);
  std::vector<std::string> seen;
  bool sawFontAtlas = false;
  const ImDrawData& data = *gui.DrawData();
  for (int l = 0; l < data.CmdListsCount; ++l) {
    for (const ImDrawCmd& cmd : data.CmdLists[l]->CmdBuffer) {
      // A command without elements draws nothing and would add a false entry.
      if (cmd.ElemCount == 0) continue;
      // Ids that belong to pictures lead back to their GuiTexture. Text is drawn from the font
      // atlas, which is not in the table, so the result is null there.
      if (const GuiTexture* t = gui.TextureFor(cmd.TextureId)) {
        seen.push_back(t->name);
      } else {
        sawFontAtlas = true;
      }
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_TRUE(sawFontAtlas);
  // An id that the pass did not hand out gives null too.
  EXPECT_EQ(gui.TextureFor(reinterpret_cast<GuiTextureId>(static_cast<intptr_t>(99))), nullptr);
}

TEST(GuiDrawData, OverlayRunsInsideThePassWithTheSameContext) {
  Gui gui;
  bool ran = false;
  // The callback refers to gui and ran, so both must live as long as passes are run. It draws with
  // plain ImGui calls, which act on the current context, so that has to be the one of this Gui.
  gui.SetOverlay([&] {
    ran = ImGui::GetCurrentContext() == gui.Context();
    ImGui::Begin("Inspector");
    ImGui::Text("frame");
    ImGui::End();
  });
  for (int pass = 0; pass < 2; ++pass) Pass(gui, [](Gui& g) { g.Label({0, 0, 10, 10}, "x"); });
  EXPECT_TRUE(ran);
  EXPECT_EQ(gui.LastPassItems().size(), 1u) << "overlay widgets are not game items";
  ASSERT_NE(gui.DrawData(), nullptr);
  // One list holds the game's own drawing and another the overlay window.
  EXPECT_GE(gui.DrawData()->CmdListsCount, 2) << "the overlay window shows from its second pass";
}

TEST(GuiDrawData, TwoGuisKeepSeparateContexts) {
  Gui a, b;
  Pass(a, [](Gui& g) { g.Button({0, 0, 10, 10}, "A"); });
  Pass(b, [](Gui& g) { g.Button({0, 0, 10, 10}, "B"); });
  // The pass of b came last and used its own context, yet a still finds its button: the recorded
  // items and the queued press belong to each Gui.
  EXPECT_TRUE(a.PressButton("A"));
  EXPECT_FALSE(a.PressButton("B"));
  EXPECT_NE(a.Context(), b.Context());
}

}  // namespace
}  // namespace sv
