#pragma once
// Holds back the "FINISH!" picture of the finish banner until the race camera has reached the
// finish line (the object tagged "FinishLine"), so that the word appears as the line comes into
// the middle of the view rather than when some runner far off screen crosses it. The banner object
// itself is shown and hidden by the race; this only decides when its picture pops in.
#include <string>

#include "platform/component.h"

namespace sv {

class FinishBannerCue final : public Component {
  SV_COMPONENT(FinishBannerCue)
 public:
  Ref<GameObject> picture;     // the banner's picture, a child kept hidden until the cue
  std::string clip = "Pop";    // played on the picture's animation as it appears
  float tolerance = 0.05f;     // world units short of the line that count as there

  // True once a camera at `cameraX` has reached a finish line at `finishX`.
  static bool Reached(float cameraX, float finishX, float tolerance);

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
