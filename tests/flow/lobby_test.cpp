/*
 * Drives the lobby scene headless through its GUI: the tests load it, change the stored level, the
 * entries or the page, run a frame, and read what the last GUI pass drew. The item list describes
 * a pass already made, so a change shows there only after another frame. Presses and pointer moves
 * likewise need frames before their effect is checked. The remaining tests look at scene objects
 * instead, counting profiles and sampling the marquee lights and decoration tints.
 */
#include "flow/lobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "effects/random_look.h"
#include "flow_world.h"
#include "platform/gui.h"
#include "platform/rendering.h"
#include "profile/pref_keys.h"

namespace sv {
namespace {

using test::FlowWorld;

// The lobby with `count` unlocked entries named "iconK", after its first GUI pass.
Lobby& OpenLobby(FlowWorld& world) {
  // Load already runs one frame and the next line adds a second. The returned reference belongs to
  // the loaded scene, so fetch it again after another Load.
  world.Load("Lobby");
  world.Frames(1);
  return *world.Get<Lobby>("Lobby");
}

int CountItems(FlowWorld& world, const std::string& kind, const std::string& texture) {
  int n = 0;
  for (const GuiItem& item : world.app().gui().LastPassItems())
    if (item.kind == kind && item.texture == texture) ++n;
  return n;
}

TEST(LobbyTest, OpeningTheLobbyFirstMakesExactlyOneProfile) {
  FlowWorld world;
  OpenLobby(world);
  world.Seconds(0.2);
  int profiles = 0;
  for (GameObject* o : world.engine().Objects())
    if (o->name() == "UserData(Clone)") ++profiles;
  EXPECT_EQ(profiles, 1);
  // A second visit must not add a profile beside one that outlived the scene change, which would
  // make the count 2.
  world.Load("Lobby");
  world.Seconds(0.2);
  profiles = 0;
  for (GameObject* o : world.engine().Objects())
    if (o->name() == "UserData(Clone)") ++profiles;
  EXPECT_EQ(profiles, 1);
}

TEST(LobbyTest, AMachineAboveThePlayersLevelIsLockedAndShowsItsLevelUnderThePointer) {
  FlowWorld world;
  // Stored before the scene loads, so the lobby sees level 3 from its first frame; the entries
  // below ask for 5 and 9.
  world.engine().prefs().SetInt(kLevel, 3);
  Lobby& lobby = OpenLobby(world);
  lobby.slotData = {{world.engine().sprites().GetTexture("lobby_starfall"), "Reelhaven", 5, false},
                    {world.engine().sprites().GetTexture("ComingSoon Logo"), "Reelhaven", 9, false}};
  world.Frames(1);
  EXPECT_EQ(CountItems(world, "texture", "lobby_lock"), 1);  // the placeholder never shows a lock
  const GuiItem* entry = nullptr;
  for (const GuiItem& item : world.app().gui().LastPassItems())
    if (item.kind == "button" && item.texture == "lobby_starfall") entry = &item;
  ASSERT_NE(entry, nullptr);
  // entry points into the last pass's item list, so its rectangle is read before the next frame
  // draws a new one. Five units in from the corner puts the pointer inside the button.
  world.engine().input().QueuePointerMove({entry->rect.x + 5, entry->rect.y + 5});
  world.Frames(1);
  bool hover = false;
  // The |= applies last, after the comparisons and the &&, so one matching label keeps hover true
  // for the rest of the loop.
  for (const GuiItem& item : world.app().gui().LastPassItems()) hover |= item.kind == "label" && item.text == "Level 5";
  EXPECT_TRUE(hover);
  ASSERT_TRUE(world.app().gui().PressButton("lobby_starfall"));
  world.Frames(3);
  // The entry names the scene "Reelhaven", so still being in "Lobby" after three frames means the
  // press did not open the machine.
  EXPECT_EQ(world.engine().sceneName(), "Lobby");
  ASSERT_TRUE(world.app().gui().PressButton("ComingSoon Logo"));
  world.Frames(3);
  EXPECT_EQ(world.engine().sceneName(), "Lobby");
}

TEST(LobbyTest, FivePagesOfFiveAndTheArrowsStopAtTheEnds) {
  FlowWorld world;
  Lobby& lobby = OpenLobby(world);
  const Texture icon = world.engine().sprites().GetTexture("lobby_reelhaven");
  // Twelve entries fill pages 0 and 1 and leave entries 10 and 11 for page 2; pages 3 and 4 exist
  // but are empty.
  lobby.slotData.assign(12, LevelInfo{icon, "Reelhaven", 0, false});
  const struct {
    float page;
    int firstVisible, lastVisible;  // entries whose rectangle lies inside the group box
  } cases[] = {{0, 0, 4}, {1, 5, 9}, {2, 10, 11}, {3, -1, -1}, {4, -1, -1}};
  for (const auto& c : cases) {
    lobby.pageNumber = c.page;
    world.Frames(1);
    std::vector<int> visible;
    int index = 0;
    const GuiItem* box = nullptr;
    for (const GuiItem& item : world.app().gui().LastPassItems()) {
      // The first box drawn is taken as the group box, so it has to come before the entry buttons
      // in the pass.
      if (item.kind == "box" && !box) box = &item;
      if (item.kind != "button" || item.texture != "lobby_reelhaven") continue;
      if (box && item.rect.x >= box->rect.x && item.rect.x + item.rect.w <= box->rect.x + box->rect.w) visible.push_back(index);
      // Counts buttons outside the box too, which keeps index equal to the entry number: on page
      // 1, entries 0 to 4 are passed over and the first visible one is 5.
      ++index;
    }
    if (c.firstVisible < 0) {
      EXPECT_TRUE(visible.empty()) << c.page;
    } else {
      ASSERT_FALSE(visible.empty()) << c.page;
      EXPECT_EQ(visible.front(), c.firstVisible) << c.page;
      EXPECT_EQ(visible.back(), c.lastVisible) << c.page;
    }
  }
  // The right end is page 4 even though the entries run out on page 2.
  lobby.pageNumber = 4;
  ASSERT_TRUE(world.app().gui().PressButton(">"));
  world.Frames(2);
  EXPECT_EQ(lobby.pageNumber, 4);
  lobby.pageNumber = 0;
  ASSERT_TRUE(world.app().gui().PressButton("<"));
  world.Frames(2);
  EXPECT_EQ(lobby.pageNumber, 0);
}

TEST(LobbyTest, AStoredLevelOfTheWrongTypeReadsAsOne) {
  FlowWorld world;
  // The level is normally an integer; text under the same key must give level 1 rather than an
  // error or 0.
  world.engine().prefs().SetString(kLevel, "high");
  EXPECT_EQ(OpenLobby(world).StoredLevel(), 1);
}

// The marquee around the title strobes, neighbours at different rates, and each decoration
// wears one of its listed tints.
TEST(LobbyTest, TheMarqueeStrobesAndTheDecorationsWearListedTints) {
  FlowWorld world;
  OpenLobby(world);
  std::vector<Light*> bulbs;
  for (GameObject* o : world.engine().Objects())
    if (o->name() == "MarqueeBulb") bulbs.push_back(o->GetComponent<Light>());
  ASSERT_GE(bulbs.size(), 20u);
  const auto litCount = [&] {
    return std::count_if(bulbs.begin(), bulbs.end(), [](const Light* l) { return l->enabled; });
  };
  // Collects the distinct numbers of lit bulbs over twelve samples, 0.1 s apart. Bulbs blinking in
  // step would give just two values, 0 and all, so a third value proves that their rates differ.
  std::set<long> seen;
  for (int step = 0; step < 12; ++step) {
    world.Seconds(0.1);
    seen.insert(static_cast<long>(litCount()));
  }
  EXPECT_TRUE(seen.count(0) && seen.count(static_cast<long>(bulbs.size()))) << "all off and all on both happen";
  EXPECT_GE(seen.size(), 3u) << "and in between, some lit while others are dark";

  int decorations = 0;
  for (GameObject* o : world.engine().Objects()) {
    if (o->name() != "Decoration") continue;
    ++decorations;
    const Color tint = o->GetComponent<SpriteRenderer>()->material->color;
    const auto& listed = world.Get<RandomLook>("Decoration")->colors;
    // Compares whole colours exactly, so a blend of two listed tints would fail.
    EXPECT_NE(std::find(listed.begin(), listed.end(), tint), listed.end());
  }
  EXPECT_GE(decorations, 3);
}

}  // namespace
}  // namespace sv
