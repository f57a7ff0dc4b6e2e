/*
 * Feeds hand-made SDL events to a WindowInput and checks what comes out on its three paths:
 * pointer and back-key state in Input, the touch list kept by WindowInput itself, and the command
 * returned by Handle. Pointer and back-key changes are read after BeginFrame, so each check
 * follows the order Handle, BeginFrame, query. The touch list is readable straight after Handle
 * and moves on with TouchesSeen, which stands for the end of a frame. The same layout is set
 * before each test, so expected positions can be worked out by hand.
 */
#include "app/window_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui.h"

namespace sv {
namespace {

// The defaults describe a left click from an ordinary mouse; a test overrides button or which to
// build an event that should be ignored.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, unlike mouse events, which
// use window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class WindowInputTest : public ::testing::Test {
 protected:
  // A 600 x 800 window on a screen of double density: the game is the centred 960 x 1600 pixels.
  void SetUp() override { in_.SetLayout({600, 800}, {1200, 1600}, {120, 0, 960, 1600}); }
  WindowInput in_;
  Input input_;
};

TEST_F(WindowInputTest, MouseButtonsBecomeThePointerInTargetPixels) {
  in_.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 160, 100), input_, nullptr);
  input_.BeginFrame();
  EXPECT_TRUE(input_.PointerPressedThisFrame());
  // Window units are doubled to pixels, then the game's left edge is taken off: 160 x 2 - 120 =
  // 200 and 100 x 2 = 200.
  EXPECT_EQ(input_.PointerPosition(), (Vec2{200, 200}));

  in_.Handle(MouseButton(SDL_MOUSEBUTTONUP, 60, 400), input_, nullptr);
  input_.BeginFrame();
  EXPECT_TRUE(input_.PointerReleasedThisFrame());
  EXPECT_EQ(input_.PointerPosition(), (Vec2{0, 800}));

  // SDL can also report a finger as a mouse with the id SDL_TOUCH_MOUSEID. Accepting it would
  // count one tap twice, as finger and as mouse.
  const std::vector<SDL_Event> ignored = {MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_RIGHT),
                                          MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)};
  for (const SDL_Event& e : ignored) in_.Handle(e, input_, nullptr);
  input_.BeginFrame();
  EXPECT_FALSE(input_.PointerPressedThisFrame()) << "right button and touch-made mouse events";
}

TEST_F(WindowInputTest, TheFirstFingerIsThePointerAndEveryFingerATouch) {
  in_.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), input_, nullptr);
  in_.Handle(Finger(SDL_FINGERDOWN, 8, 0.25f, 0.25f), input_, nullptr);
  input_.BeginFrame();
  EXPECT_TRUE(input_.PointerPressedThisFrame());
  EXPECT_EQ(input_.PointerPosition(), (Vec2{480, 800}));
  ASSERT_EQ(in_.touches().size(), 2u);
  EXPECT_EQ(in_.touches()[1].phase, TouchPhase::Began);
  // 0.25 x 1200 - 120 = 180 across and 0.25 x 1600 = 400 down.
  EXPECT_EQ(in_.touches()[1].position, (Vec2{180, 400}));

  // TouchesSeen turns a touch that has begun into a stationary one and drops those that have
  // ended, so finger 8 stays listed as Ended until the next call.
  in_.TouchesSeen();
  in_.Handle(Finger(SDL_FINGERUP, 8, 0.25f, 0.25f), input_, nullptr);
  input_.BeginFrame();
  EXPECT_FALSE(input_.PointerReleasedThisFrame()) << "the second finger is not the pointer";
  EXPECT_EQ(in_.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(in_.touches()[1].phase, TouchPhase::Ended);

  in_.TouchesSeen();
  // Motion and release arrive within one frame; the release must still carry the moved position,
  // 0.75 x 1200 - 120 = 780.
  in_.Handle(Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), input_, nullptr);
  in_.Handle(Finger(SDL_FINGERUP, 7, 0.75f, 0.5f), input_, nullptr);
  input_.BeginFrame();
  EXPECT_TRUE(input_.PointerReleasedThisFrame());
  EXPECT_EQ(input_.PointerPosition(), (Vec2{780, 800}));
  in_.TouchesSeen();
  EXPECT_TRUE(in_.touches().empty());
}

TEST_F(WindowInputTest, KeysGiveBackOverlayAndGuiEditing) {
  EXPECT_EQ(in_.Handle(Key(SDLK_F1), input_, nullptr), WindowCommand::ToggleOverlay);
  EXPECT_EQ(in_.Handle(Key(SDLK_F1, true), input_, nullptr), WindowCommand::None) << "a held key repeats nothing";
  // SDLK_AC_BACK is the back button of Android devices and has to act just like Escape.
  for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    in_.Handle(Key(back), input_, nullptr);
    input_.BeginFrame();
    EXPECT_TRUE(input_.BackPressedThisFrame()) << back;
  }
  Gui gui;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "7", sizeof(text.text.text));
  in_.Handle(text, input_, &gui);
  EXPECT_TRUE(gui.TypingPending()) << "typed text waits for a GUI text field";
}

}  // namespace
}  // namespace sv
