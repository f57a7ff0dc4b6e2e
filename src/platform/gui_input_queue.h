#pragma once
// The input each GUI pass hands to ImGui: the real pointer, or a click injected by a test or a QA
// script (down in one pass, up in the next), and queued keyboard input in order. Text typed for a
// text field waits until a field has the keyboard; a key is held for exactly one pass.
#include <deque>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace sv {

// The pointer in screen pixels (top-left origin, y down) and whether its primary button is down.
struct GuiPointer {
  Vec2 position;
  bool down = false;
};

// Editing keys a text field understands.
enum class GuiKey { Backspace, Enter, Delete, Left, Right, Home, End, Tab };
constexpr int kGuiKeyCount = 8;

// What one pass feeds to ImGui.
struct GuiPassInput {
  Vec2 mousePosition;
  bool mouseDown = false;
  std::string characters;        // UTF-8 text typed this pass
  std::optional<GuiKey> keyDown; // the key held during this pass
  bool wantsTextField = false;   // typing waits for a text field to take the keyboard
};

class GuiInputQueue {
 public:
  // A click at `position`: pointer down there in the next pass, up in the pass after.
  void QueueClick(Vec2 position) { clicks_.push_back({position, false}); }
  bool ClickPending() const { return !clicks_.empty(); }

  // Text from the keyboard; `needsTextField` keeps it until a text field has the keyboard.
  void QueueText(std::string utf8, bool needsTextField);
  void QueueKey(GuiKey key);
  bool TypingPending() const { return !typing_.empty() || keyHeld_; }

  // The input of the next pass. `textFieldActive`: a text field had the keyboard at the end of
  // the previous pass.
  GuiPassInput Next(const GuiPointer& pointer, bool textFieldActive);

 private:
  struct Click {
    Vec2 position;
    bool wentDown;
  };
  struct Typed {
    std::string text;
    std::optional<GuiKey> key;
    bool needsTextField = false;
  };
  void TakeTyping(GuiPassInput& input, bool textFieldActive);

  std::deque<Click> clicks_;
  std::deque<Typed> typing_;
  bool keyHeld_ = false;
};

}  // namespace sv
