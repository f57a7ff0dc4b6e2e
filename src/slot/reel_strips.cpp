// The reel strips, rebuilt at every spin: the previous face is kept to seed the bottom of the
// new strips, the old objects are destroyed at once, and every position is drawn at random,
// weighted by its symbol's frequency. The top three positions of each strip are the new face.
#include <algorithm>
#include <string>

#include "slot/ridod_ezora.h"
#include "slot/strip_draw.h"

namespace sv {

void RidodEzora::GenerateNewReels() {
  StorePreviousFaceIcons();
  RemovePreviousReels();
  UpdateAmountOfReels();
  UpdateIconsPerReel();
  PopulateFaceIcons();
}

void RidodEzora::StorePreviousFaceIcons() {
  prevFaceIcons.resize(static_cast<size_t>(3 * numOfReels));
  if (iconsSet) prevFaceIcons = faceIcons;
  prevFaceIcons.resize(static_cast<size_t>(3 * numOfReels));
}

void RidodEzora::RemovePreviousReels() {
  for (ReelInfo& reel : reelInfo) {
    for (SlotInfo& slot : reel.slotOrder)
      if (slot.sprite) engine().DestroyImmediate(*slot.sprite);
    if (reel.reel) engine().DestroyImmediate(*reel.reel);
  }
  reelInfo.clear();
}

void RidodEzora::UpdateAmountOfReels() {
  reelInfo.assign(static_cast<size_t>(numOfReels), ReelInfo{});
  for (int32_t i = 0; i < numOfReels; ++i) {
    GameObject& container = engine().CreateObject("Reel " + std::to_string(i));
    container.SetParent(&gameObject(), true);
    auto& source = container.AddComponent<AudioSource>();
    source.playOnCreate = false;
    reelInfo[i].reel = container.ref();
  }
}

void RidodEzora::UpdateIconsPerReel() {
  frequencies_.clear();
  for (const IconInfo& icon : iconInfo) frequencies_.push_back(static_cast<int>(icon.frequency));
  blankReel.resize(static_cast<size_t>(numOfReels));
  for (int32_t r = 0; r < numOfReels; ++r) BuildStrip(r, frequencies_);
  prevIconCount = iconsPerReel;
}

// The symbol shown at `position` of `reel`, given the one the strip draw put there: a QA-forced face
// replaces the top three.
int32_t RidodEzora::StripSymbol(int32_t reel, int32_t position, int32_t drawn) const {
  const int32_t rowFromTop = stripLength(reel) - 1 - position;
  if (forcedFace_ && rowFromTop >= 0 && rowFromTop < 3) return forcedFace_->cells[3 * reel + rowFromTop];
  return drawn;
}

void RidodEzora::BuildStrip(int32_t r, std::span<const int> frequencies) {
  ReelInfo& reel = reelInfo[r];
  GameObject& container = *reel.reel;
  const int32_t n = stripLength(r);
  // The shared strip draw (the one the math tools check): the blank stop, then every position,
  // the bottom three repeating the previous face once the reels have been built.
  std::vector<int> drawn(static_cast<size_t>(std::max(n, 0)));
  const std::span<const int> previous =
      iconsSet ? std::span<const int>(prevFaceIcons).subspan(3 * static_cast<size_t>(r), 3) : std::span<const int>();
  const float blank = DrawReelStrip(engine().random(), frequencies, r, drawn, previous);
  blankReel[r] = forcedFace_ ? forcedFace_->blanks[r] : blank;
  reel.slotOrder.assign(drawn.size(), SlotInfo{});
  for (int32_t p = 0; p < n; ++p) {
    SlotInfo& slot = reel.slotOrder[p];
    GameObject& object = engine().CreateObject("Slot " + std::to_string(p));
    auto& renderer = object.AddComponent<SpriteRenderer>();
    object.transform.localScale = {iconSize, iconSize, 1};
    slot.ID = StripSymbol(r, p, drawn[static_cast<size_t>(p)]);
    if (slot.ID >= 0 && slot.ID < static_cast<int32_t>(iconInfo.size())) renderer.sprite = iconInfo[slot.ID].sprite;
    slot.size = renderer.sprite.size;
    const float x = reelOffset + (r + 1) * (slot.size.x + reelSpace) - 2.5f * slot.size.x;
    object.SetPosition({x, container.position().y + p * slot.size.y, 0});
    object.SetParent(&container, true);
    slot.sprite = object.ref();
  }
  AddWrapAroundSymbol(r);
  const float height = reel.slotOrder.empty() ? 0 : reel.slotOrder[0].size.y;
  RepositionReel(r, -height);
  reel.targetPosition = (2 - r * iconsPerReelDifference - iconsPerReel) * height + reelOffsetY -
                        2 * blankReel[r] * blankOffset;
}

// A reel's strip is a loop: above its top position shows its first one. It is seen only when the
// reel rests half a row low on a blank stop, and it is never part of the face.
void RidodEzora::AddWrapAroundSymbol(int32_t r) {
  ReelInfo& reel = reelInfo[r];
  if (reel.slotOrder.empty() || !reel.slotOrder.front().sprite || !reel.slotOrder.back().sprite) return;
  const SlotInfo& first = reel.slotOrder.front();
  GameObject& object = engine().CreateObject("Slot Above");
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = first.sprite->GetComponent<SpriteRenderer>()->sprite;
  object.transform.localScale = {iconSize, iconSize, 1};
  object.SetPosition(reel.slotOrder.back().sprite->position() + Vec3{0, first.size.y, 0});
  object.SetParent(reel.reel.get(), true);
}

void RidodEzora::PopulateFaceIcons() {
  faceIcons.assign(static_cast<size_t>(3 * numOfReels), 0);
  for (int32_t r = 0; r < numOfReels && r < static_cast<int32_t>(reelInfo.size()); ++r) {
    const auto& strip = reelInfo[r].slotOrder;
    const int32_t n = static_cast<int32_t>(strip.size());
    for (int32_t w = 0; w < 3 && n - 1 - w >= 0; ++w) faceIcons[3 * r + w] = strip[n - 1 - w].ID;
  }
}

void RidodEzora::RepositionReel(int32_t ID, float yPos) {
  if (ID < 0 || ID >= static_cast<int32_t>(reelInfo.size()) || !reelInfo[ID].reel) return;
  GameObject& container = *reelInfo[ID].reel;
  Vec3 position = container.position();
  position.y = yPos;
  container.SetPosition(position);
}

}  // namespace sv
