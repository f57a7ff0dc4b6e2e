#pragma once
// The race track: its children are the track's segments, laid end to end from the first one's
// place when the track is first activated; their summed sprite widths are the track's width.
#include "platform/component.h"

namespace sv {

class TrackManager final : public Component {
  SV_COMPONENT(TrackManager)
 public:
  float trackWidth = 0;
  float TrackWidth() const { return trackWidth; }

  Task OnFirstActivation() override;
  // Lines the segments up and sums their widths.
  void LayTrack();
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
