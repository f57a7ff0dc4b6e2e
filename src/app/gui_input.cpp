/*
 * Turns SDL events into one pointer, typed characters and editing keys. HandleEvent converts
 * positions through the mapping and stores the pointer until TakePointer collects it for a GUI
 * pass, while text and keys go straight to the Gui. SetMapping has to be called again whenever the
 * window or the shown area changes, or presses land in the wrong place.
 */
#include "app/gui_input.h"

namespace sv {

void GuiInput::SetMapping(Vec2 windowSize, Rect targetInWindow, Vec2 targetSize) {
  windowSize_ = windowSize;
  targetInWindow_ = targetInWindow;
  targetSize_ = targetSize;
}

Vec2 GuiInput::WindowToTarget(Vec2 window) const {
  const Rect& t = targetInWindow_;
  // An empty area would divide by zero, so the point is returned unconverted.
  if (t.w <= 0 || t.h <= 0) return window;
  // With a 480 x 800 area at x = 240 showing a 960 x 1600 target, window point (480, 400) becomes
  // (480, 800). Points outside the area are not clamped: x = 100 gives -280.
  return {(window.x - t.x) * targetSize_.x / t.w, (window.y - t.y) * targetSize_.y / t.h};
}

void GuiInput::Press(Vec2 window) {
  Move(window);
  down_ = true;
  // Release leaves the latch set, so a tap that ends before the next pass is not lost.
  pressLatched_ = true;
}

void GuiInput::Release(Vec2 window) {
  Move(window);
  down_ = false;
}

bool GuiInput::HandleEvent(const SDL_Event& event, Gui& gui) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;  // fingers are handled as touches
      Move({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return false;
      const Vec2 at{static_cast<float>(b.x), static_cast<float>(b.y)};
      event.type == SDL_MOUSEBUTTONDOWN ? Press(at) : Release(at);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger, event.type);
    case SDL_TEXTINPUT:
      gui.AddInputCharacters(event.text.text);
      return true;
    case SDL_KEYDOWN:
      if (auto key = KeyFor(event.key.keysym.sym)) {
        gui.PressKey(*key);  // the system's key repeat arrives as further key-down events
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool GuiInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  // Only the first finger down is the pointer; touch coordinates are 0..1 of the window.
  if (type == SDL_FINGERDOWN && finger_) return false;
  // An empty finger_ also differs from any id, so motion or lifting without a tracked finger is
  // ignored.
  if (type != SDL_FINGERDOWN && finger_ != finger.fingerId) return false;
  const Vec2 at{finger.x * windowSize_.x, finger.y * windowSize_.y};
  if (type == SDL_FINGERDOWN) {
    finger_ = finger.fingerId;
    Press(at);
  } else if (type == SDL_FINGERUP) {
    finger_.reset();
    Release(at);
  } else {
    Move(at);
  }
  return true;
}

GuiPointer GuiInput::TakePointer() {
  GuiPointer pointer{position_, down_ || pressLatched_};
  // Clearing the latch here means one call per GUI pass; a second call would report a short tap as
  // already up.
  pressLatched_ = false;
  return pointer;
}

void GuiInput::SyncTextInput(const Gui& gui) {
  const bool wanted = gui.WantsTextInput();
  // Text input may already be on in SDL, so the first call asks for the real state; later calls
  // compare with the remembered one and touch SDL only on a change.
  if (!textInputOn_) textInputOn_ = SDL_IsTextInputActive() == SDL_TRUE;
  if (wanted == *textInputOn_) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  textInputOn_ = wanted;
}

std::optional<GuiKey> GuiInput::KeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return GuiKey::Backspace;
    case SDLK_RETURN: case SDLK_KP_ENTER: return GuiKey::Enter;
    case SDLK_DELETE: return GuiKey::Delete;
    case SDLK_LEFT: return GuiKey::Left;
    case SDLK_RIGHT: return GuiKey::Right;
    case SDLK_HOME: return GuiKey::Home;
    case SDLK_END: return GuiKey::End;
    case SDLK_TAB: return GuiKey::Tab;
    default: return std::nullopt;
  }
}

}  // namespace sv
