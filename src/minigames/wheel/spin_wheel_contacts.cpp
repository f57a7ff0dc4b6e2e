// What the pointer's contacts do: a slice it enters lights and becomes the selected reward; a peg
// it touches ticks through the first free tick player and lights until the touch ends.
#include "minigames/wheel/spin_wheel.h"

#include "platform/engine.h"

namespace sv {

void SpinWheel::SliceTouched(ChunkSlice& slice) {
  slice.SetBackground(chunkSp[1]);
  SetSelectedReward(slice.SiblingIndex());
}

void SpinWheel::SliceLeft(ChunkSlice& slice) { slice.SetBackground(chunkSp[0]); }

void SpinWheel::PlayHitClip() {
  for (const Ref<AudioSource>& player : audSource) {
    if (!player || player->isPlaying()) continue;
    player->clip = pointHitSound;
    player->Play();
    return;
  }
}

void SpinWheel::HitStart(SpriteRenderer& peg) {
  PlayHitClip();
  peg.sprite = pointSp[1];
}

void SpinWheel::HitEnd(SpriteRenderer& peg) { peg.sprite = pointSp[0]; }

}  // namespace sv
