/*
 * Lays the child segments in a row by their sprite widths and keeps the total, which Horse reads
 * to know where to stop.
 */
#include "minigames/horserace/track_manager.h"

#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

Task TrackManager::OnFirstActivation() {
  LayTrack();
  co_return;
}

void TrackManager::LayTrack() {
  // Starting again from 0 keeps a repeated call from adding to the old width.
  trackWidth = 0;
  const auto& segments = gameObject().children();
  if (segments.empty()) return;
  Vec2 p{segments.front()->transform.localPosition.x, segments.front()->transform.localPosition.y};
  for (GameObject* segment : segments) {
    segment->transform.localPosition = {p.x, p.y, 0};
    const auto* sprite = segment->GetComponent<SpriteRenderer>();
    // A child without a sprite counts as width 0, so the next segment gets the same place.
    const float w = sprite ? sprite->sprite.size.x : 0;
    p.x += w;
    trackWidth += w;
  }
}

void TrackManager::Inspect(FieldVisitor& v) { v.Field("trackWidth", trackWidth, kState); }

}  // namespace sv
