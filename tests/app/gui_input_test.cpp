/*
 * Feeds hand-made SDL events to the input adapter and checks what the GUI receives. Pointer events
 * are collected between passes and read with TakePointer, already converted from window to target
 * pixels; text and editing keys go to the Gui, which applies them during later passes. The pointer
 * cases are a table of steps, while the keyboard test drives a real text field through whole
 * passes.
 */
#include "app/gui_input.h"

#include <gtest/gtest.h>

#include "case_name.h"

#include <string>
#include <vector>

namespace sv {
namespace {

// SDL_Event is a union, so the coordinates must go into the member that matches the type. A
// `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
  }
  return e;
}

// Finger coordinates are fractions of the window, not pixels: in a 960 x 1000 window, (0.5, 0.5)
// is the point (480, 500).
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = id;
  return e;
}

// One step: events fed, then the pointer the next pass sees.
struct Step {
  // May be empty: a pass without new input, which shows what the pointer keeps from the step
  // before.
  std::vector<SDL_Event> events;
  GuiPointer expected;
};

struct PointerCase {
  const char* name;
  std::vector<Step> steps;
};

class GuiInputPointer : public testing::TestWithParam<PointerCase> {};
// The case as ctest shows it: its description.
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

// The mapping subtracts the left bar and divides by the scale: window (480, 500) gives (480 - 180)
// / 1.25 = 240 and 500 / 1.25 = 400.
TEST_P(GuiInputPointer, GivesEachPassThePointerInTargetPixels) {
  const PointerCase& c = GetParam();
  Gui gui;
  GuiInput input;
  // A 960 x 1000 window showing the 480 x 800 target scaled by 1.25, centred left to right.
  input.SetMapping({960, 1000}, {180, 0, 600, 1000}, {480, 800});
  for (size_t i = 0; i < c.steps.size(); ++i) {
    for (const SDL_Event& e : c.steps[i].events) input.HandleEvent(e, gui);
    // Taken once per step, even without events. A press and release fed together need two takes:
    // the first reports down, the second up.
    const GuiPointer p = input.TakePointer();
    EXPECT_EQ(p.position, c.steps[i].expected.position) << c.name << ", step " << i;
    EXPECT_EQ(p.down, c.steps[i].expected.down) << c.name << ", step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GuiInputPointer,
    testing::Values(
        PointerCase{"mouse move maps through the letterbox", {{{Mouse(SDL_MOUSEMOTION, 480, 500)}, {{240, 400}, false}}}},
        PointerCase{"mouse press and release",
                    {{{Mouse(SDL_MOUSEBUTTONDOWN, 180, 0)}, {{0, 0}, true}},
                     {{}, {{0, 0}, true}},
                     {{Mouse(SDL_MOUSEBUTTONUP, 780, 1000)}, {{480, 800}, false}}}},
        PointerCase{"a click between two passes is seen down then up",
                    {{{Mouse(SDL_MOUSEBUTTONDOWN, 480, 500), Mouse(SDL_MOUSEBUTTONUP, 480, 500)}, {{240, 400}, true}},
                     {{}, {{240, 400}, false}}}},
        PointerCase{"touch events from the mouse driver are ignored",
                    {{{Mouse(SDL_MOUSEBUTTONDOWN, 480, 500, SDL_TOUCH_MOUSEID)}, {{-1, -1}, false}}}},
        PointerCase{"a finger is the pointer",
                    {{{Finger(SDL_FINGERDOWN, 0.5f, 0.5f)}, {{240, 400}, true}},
                     {{Finger(SDL_FINGERMOTION, 0.5f, 0.1f)}, {{240, 80}, true}},
                     {{Finger(SDL_FINGERUP, 0.5f, 0.1f)}, {{240, 80}, false}}}},
        PointerCase{"a second finger is ignored",
                    {{{Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), Finger(SDL_FINGERDOWN, 0.1875f, 0.0f, 2),
                       Finger(SDL_FINGERUP, 0.1875f, 0.0f, 2)},
                      {{240, 400}, true}}}}),
    test::NameOfCase());

TEST(GuiInputKeyboard, TextAndEditingKeysReachTheFocusedField) {
  Gui gui;
  GuiInput input;
  std::string name;
  // The field's result goes back in as its next text, so edits build up from pass to pass.
  auto pass = [&] {
    gui.BeginPass({480, 800}, input.TakePointer(), 1.0f / 60.0f);
    name = gui.TextField({10, 10, 200, 30}, name, 20);
    gui.EndPass();
  };
  // The field is drawn once before the click, then the press and the release get a pass of their
  // own. That focuses the field before the text arrives.
  pass();
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 20), gui);
  pass();
  input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 50, 20), gui);
  pass();
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "Novb", sizeof(text.text.text));
  EXPECT_TRUE(input.HandleEvent(text, gui));
  SDL_Event backspace{};
  backspace.type = SDL_KEYDOWN;
  backspace.key.keysym.sym = SDLK_BACKSPACE;
  EXPECT_TRUE(input.HandleEvent(backspace, gui));
  // Reuses the text event: "Novb" less its last letter, plus "a", gives "Nova".
  SDL_strlcpy(text.text.text, "a", sizeof(text.text.text));
  input.HandleEvent(text, gui);
  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  other.key.keysym.sym = SDLK_F1;
  EXPECT_FALSE(input.HandleEvent(other, gui)) << "keys a text field does not use stay with the game";
  // Dear ImGui can spread quickly queued key and text events over several frames, so one pass
  // might not apply them all.
  for (int i = 0; i < 5; ++i) pass();
  EXPECT_EQ(name, "Nova");
}

}  // namespace
}  // namespace sv
