#pragma once
// A button that loads the scene named by `LevelName` when released; with no name it does nothing.
// The memory table's "Back" names "Reelhaven", whose start-up pays MemoryScore.
#include <string>

#include "platform/component.h"

namespace sv {

class LoadLevelButton final : public Component {
  SV_COMPONENT(LoadLevelButton)
 public:
  std::string LevelName;

  void OnPointerPress() override;
  void OnPointerRelease() override;
  void Back();
  void Inspect(FieldVisitor& v) override;

 private:
  bool held_ = false;
};

}  // namespace sv
