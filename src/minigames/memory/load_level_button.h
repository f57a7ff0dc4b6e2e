#pragma once
// A button that loads the scene named by `LevelName` when released; with no name it does nothing.
// The memory table's "Back" names "Reelhaven", whose start-up pays MemoryScore.
#include <string>

#include "platform/sinking_button.h"

namespace sv {

class LoadLevelButton final : public SinkingButton {
  SV_COMPONENT(LoadLevelButton)
 public:
  std::string LevelName;

  void Back();
  void Inspect(FieldVisitor& v) override;

 private:
  void Released() override { Back(); }
};

}  // namespace sv
