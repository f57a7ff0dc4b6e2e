#pragma once
// SaveNotice: while the preference store holds changes it could not write, a banner near the top
// of the screen says "Progress cannot be saved". It takes no input, so play goes on under it, and
// it goes as soon as a save succeeds. The profile carries it, so it shows in every scene.
#include "platform/component.h"

namespace sv {

inline constexpr const char* kSaveNoticeText = "Progress cannot be saved";

class SaveNotice : public Component {
  SV_COMPONENT(SaveNotice)
 public:
  void OnGui(Gui& gui) override;
};

}  // namespace sv
