#include "platform/gui_input_queue.h"

namespace sv {

void GuiInputQueue::QueueText(std::string utf8, bool needsTextField) {
  if (utf8.empty()) return;
  typing_.push_back({std::move(utf8), std::nullopt, needsTextField});
}

void GuiInputQueue::QueueKey(GuiKey key) { typing_.push_back({{}, key, false}); }

GuiPassInput GuiInputQueue::Next(const GuiPointer& pointer, bool textFieldActive) {
  GuiPassInput input;
  input.mousePosition = pointer.position;
  input.mouseDown = pointer.down;
  if (!clicks_.empty()) {
    Click& click = clicks_.front();
    input.mousePosition = click.position;
    input.mouseDown = !click.wentDown;
    if (click.wentDown) {
      clicks_.pop_front();
    } else {
      click.wentDown = true;
    }
  }
  TakeTyping(input, textFieldActive);
  return input;
}

void GuiInputQueue::TakeTyping(GuiPassInput& input, bool textFieldActive) {
  // A key goes up one pass after it went down, and the next key waits for that, so that ImGui sees
  // every press; text typed after a key waits for the key too, keeping the typed order.
  const bool keyWasHeld = keyHeld_;
  keyHeld_ = false;
  while (!typing_.empty()) {
    Typed& next = typing_.front();
    if (next.needsTextField && !textFieldActive) {
      input.wantsTextField = true;
      return;
    }
    if (next.key) {
      if (keyWasHeld || !input.characters.empty()) return;
      input.keyDown = next.key;
      keyHeld_ = true;
      typing_.pop_front();
      return;
    }
    input.characters += next.text;
    typing_.pop_front();
  }
}

}  // namespace sv
