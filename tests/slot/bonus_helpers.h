#pragma once
// Helpers for the bonus, popup and panel tests over SlotWorld: GUI presses by text, picks through
// the bonus camera, the network switch, the recording ad manager and the bonus holders.
#include <string>

#include "ads/ads.h"
#include "platform/collider3d.h"
#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/inspect.h"
#include "platform/reachability.h"
#include "profile/bonus_holders.h"
#include "slot_world.h"

namespace sv::test {

inline Gui& GuiOf(SlotWorld& world) { return *world.engine().gui(); }

// Presses the GUI button labelled `text` of the last pass (as the QA `gui TEXT` does); false when
// no such button was drawn.
inline bool PressGui(SlotWorld& world, const std::string& text) {
  if (!GuiOf(world).PressButton(text)) return false;
  for (int i = 0; i < 4 && GuiOf(world).PressPending(); ++i) world.Frames(1);
  return true;
}

// True when the last GUI pass drew a button labelled `text`.
inline bool GuiShows(SlotWorld& world, const std::string& kind, const std::string& text) {
  for (const GuiItem& item : GuiOf(world).LastPassItems())
    if (item.kind == kind && (item.text == text || item.texture == text)) return true;
  return false;
}

inline const GuiItem* GuiItemOf(SlotWorld& world, const std::string& kind, const std::string& text) {
  for (const GuiItem& item : GuiOf(world).LastPassItems())
    if (item.kind == kind && (item.text == text || item.texture == text)) return &item;
  return nullptr;
}

// Headless runs are connected; this switches the network off or on.
inline void SetConnected(SlotWorld& world, bool connected) {
  dynamic_cast<FixedReachability&>(world.engine().reachability()).Set(connected);
}

inline Ads& AdsOf(SlotWorld& world) { return *world.profile().gameObject().GetComponent<Ads>(); }

// A pointer press and release at the screen point where the bonus camera sees `object`.
inline void PressThroughBonusCamera(SlotWorld& world, GameObject& object) {
  Camera* camera = world.slot().bonusInfo.bonusCamera.get();
  ASSERT_NE(camera, nullptr);
  const Vec3 screen = camera->WorldToScreenPoint(object.position());
  world.engine().input().QueuePointerDown({screen.x, screen.y});
  world.engine().input().QueuePointerUp({screen.x, screen.y});
  world.Frames(2);
}

inline void PickChest(SlotWorld& world, const std::string& name) {
  GameObject* chest = world.engine().FindIncludingHidden(name);
  ASSERT_NE(chest, nullptr) << name;
  PressThroughBonusCamera(world, *chest);
}

inline BonusObjectValue& PrizeOf(SlotWorld& world, const std::string& chest) {
  return *world.engine().FindIncludingHidden(chest)->GetComponent<BonusObjectValue>();
}

// Makes the next bonus game `game` (1 pick bonus ... 5 horse race) and starts it as a trigger
// of three picks would.
inline void StartBonusGame(SlotWorld& world, int32_t game) {
  world.profile().bonusGame = game == 1 ? 5 : game - 1;
  world.slot().tempBonusState = 3;
  world.slot().CallBonus();
}

// The pick bonus from its start until the chests can be picked (3.1 + 0.5 seconds).
inline void OpenChestScreen(SlotWorld& world) {
  StartBonusGame(world, 1);
  world.Seconds(3.7);
}

// Runs frames until the balance display has caught up with the balance.
inline void FinishCountUp(SlotWorld& world) {
  world.FramesUntil([&world] { return world.profile().fluxCoins == world.profile().coins; });
}

}  // namespace sv::test
