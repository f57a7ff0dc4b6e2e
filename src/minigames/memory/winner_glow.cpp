/*
 * Polls the card's `winner` flag each frame until it is set, then activates the glow; from then on
 * the active glow ends the check early.
 */
#include "minigames/memory/winner_glow.h"

#include "minigames/memory/memory_card.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

void WinnerGlow::OnFrame() {
  GameObject* shown = glow.get();
  if (!shown || shown->activeSelf()) return;
  const auto* card = gameObject().GetComponent<MemoryCard>();
  if (!card || !card->winner) return;
  shown->SetActive(true);
  // A glow without an animation or without this clip still lights up.
  if (auto* animation = shown->GetComponentInChildren<Animation>(); animation && animation->HasClip(clip))
    animation->Play(clip);
}

void WinnerGlow::Inspect(FieldVisitor& v) {
  v.Field("glow", glow);
  v.Field("clip", clip);
}

}  // namespace sv
