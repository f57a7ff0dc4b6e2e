/*
 * Starts the linked object's audio source on a press; without either, nothing plays.
 */
#include "slot/button_click.h"

#include "platform/rendering.h"

namespace sv {

void ButtonClick::OnPointerPress() {
  if (!SoundSource) return;
  if (auto* source = SoundSource->GetComponent<AudioSource>()) source->Play();
}

}  // namespace sv
