// The moment free spins are won: the banner grows in with "N FREE SPINS!" and the scatters that
// brought them glow; the banner goes when the next spin starts, the glows with their symbols.
#include <string>

#include "cascade/drop_verer.h"

namespace sv {

namespace {
constexpr const char* kFreeSpinsWonClip = "ShowFreeSpinsWon";
constexpr const char* kGlowClip = "Pulse";
}  // namespace

void DropVerer::AnnounceFreeSpins(int32_t won) {
  if (freeSpinsWon) {
    freeSpinsWon->SetActive(true);
    if (auto* text = freeSpinsWon->GetComponent<TextMesh>()) text->text = std::to_string(won) + " FREE SPINS!";
    if (auto* animation = freeSpinsWon->GetComponent<Animation>()) animation->Play(kFreeSpinsWonClip);
  }
  if (!scatterGlow) return;
  for (const ReelInfo& column : reelInfo)
    for (const SlotInfo& slot : column.slotOrder) {
      if (!slot.sprite || slot.ID < 0 || slot.ID >= static_cast<int32_t>(iconInfo.size())) continue;
      if (iconInfo[slot.ID].iconType != IconInfo::IconType::Scatter) continue;
      GameObject& glow = engine().Instantiate(scatterGlow, slot.sprite->position());
      glow.SetParent(slot.sprite.get(), true);
      if (auto* animation = glow.GetComponent<Animation>()) animation->Play(kGlowClip);
    }
}

void DropVerer::HideFreeSpinAnnouncement() {
  if (freeSpinsWon && freeSpinsWon->activeSelf()) freeSpinsWon->SetActive(false);
}

}  // namespace sv
