#pragma once
// Lobby: the machine picker. In the GUI pass it shows the machines five to a page in a group box,
// with "<" and ">" to turn the five pages and dots showing the page; a machine the player's level has
// not reached is dimmed, wears a lock and, under the pointer, the level it needs. Below the row, a
// poster of the machine under the pointer (else of the page's first open one, or of the machines to
// come) fills the screen. The first lobby of a process makes the profile.
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/engine.h"

namespace sv {

// One lobby entry. An icon named "ComingSoon Logo" marks a placeholder that never opens.
struct LevelInfo {
  Texture Icon;
  std::string sceneName;
  int32_t levelToUnlock = 0;
  bool Locked = false;  // not read
  void Inspect(FieldVisitor& v);
};

class Lobby final : public Component {
  SV_COMPONENT(Lobby)
 public:
  static constexpr const char* kPlaceholder = "ComingSoon Logo";
  static constexpr int kPages = 5;
  static constexpr size_t kPerPage = 5;  // entries a page shows

  ObjectTemplate userData;  // the profile template
  std::vector<LevelInfo> slotData;
  Vec2 buttonSize{80, 80};
  Texture lockTexture;
  Vec2 lockSize{32, 32};
  Vec2 lockOffset{24, 24};
  float pageNumber = 0;

  Task OnFirstActivation() override;
  void OnGui(Gui& gui) override;
  // The back key returns to the main slot, as the scene's "Back" button does.
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

  // The stored level (a wrong type reads as 1).
  int32_t StoredLevel() const;

 private:
  // Draw the page's entries; the index of the entry under the pointer, else -1.
  int DrawEntries(Gui& gui, float groupWidth);
  void DrawEmptySlots(Gui& gui, const std::vector<bool>& filled, float step);
  // True when the pointer is over the entry.
  bool DrawEntry(Gui& gui, const LevelInfo& entry, Rect rect, int32_t level);
  const LevelInfo& PosterEntry(int hovered) const;
  void DrawPoster(Gui& gui, int hovered);
  void DrawArrows(Gui& gui, float screenWidth);
  void DrawPageDots(Gui& gui, float screenWidth);
  bool PointerOver(const Gui& gui, Rect groupRect, Rect entry) const;
  int32_t menuNumber = 0;  // not read
  float pageOffset = 0;    // not read
  Rect groupRect_;
};

}  // namespace sv
