// Every sound the main slot's presentation uses, moment by moment: the sound has a recipe in the
// game's sound file (so the sound library can make it) and is played at that moment.
#include <functional>

#include "app/sound_synth.h"
#include "bonus_helpers.h"
#include "slot_world.h"

namespace sv::test {
namespace {

// Plays through the slot's moments from a table and checks that each one sounds. For each row a
// new world is started, one step brings the slot to the moment, the clip's play count is noted,
// and a second step runs the moment itself, after which the count must have grown. The same clip
// name must also have a recipe in the sound file.
const std::array<int32_t, 9> kQuietFace{1, 2, 3, 1, 2, 3, 10, 10, 10};
// Cells run reel by reel from top to bottom, so indices 1, 4 and 7 form the middle line; this
// equals MiddleLine(11, 11, 11).
const std::array<int32_t, 9> kThreeChests{9, 11, 10, 10, 11, 9, 9, 11, 9};

// A face whose only paying line is the middle one, holding `left`, `middle`, `right`.
std::array<int32_t, 9> MiddleLine(int32_t left, int32_t middle, int32_t right) {
  // MiddleLine(4, 8, 4) gives 9, 4, 10 on the first reel, 10, 8, 9 on the second and 9, 4, 9 on
  // the third.
  return {9, left, 10, 10, middle, 9, 9, right, 9};
}

void SpinTo(SlotWorld& world, std::array<int32_t, 9> face) { world.SpinFace(face); }

TEST(SlotSounds, EveryMomentPlaysAKnownSound) {
  using Step = std::function<void(SlotWorld&)>;
  struct Moment {
    const char* name;
    const char* clip;
    Step before;  // brings the slot to the moment
    Step moment;  // the moment itself
  };
  // A callable that does nothing, because calling an empty std::function would throw.
  const Step nothing = [](SlotWorld&) {};
  // A step's place decides what is counted: the win that starts the count-up is the moment for
  // coin_loop but preparation for coin_end. The level row starts one point short, and even a free
  // spin adds the total bet as experience.
  const Moment moments[] = {
      {"a spin starts", "spin_start_1", nothing, [](SlotWorld& w) { w.StartSpin(0); w.Frames(1); }},
      {"a reel stops", "reel_stop", nothing, [](SlotWorld& w) { SpinTo(w, kQuietFace); }},
      {"a chest lands on the first reel", "bonus_land", nothing,
       [](SlotWorld& w) { SpinTo(w, {9, 11, 10, 10, 2, 9, 9, 3, 9}); }},
      {"a small win", "win_small", nothing, [](SlotWorld& w) { SpinTo(w, MiddleLine(1, 2, 3)); }},
      {"a nice win", "win_medium", nothing, [](SlotWorld& w) { SpinTo(w, MiddleLine(3, 3, 3)); }},
      {"a BIG win", "win_big", nothing, [](SlotWorld& w) { SpinTo(w, MiddleLine(4, 4, 4)); }},
      {"a MEGA win", "win_mega", nothing, [](SlotWorld& w) { SpinTo(w, MiddleLine(4, 8, 4)); }},
      {"an EPIC win", "win_epic", nothing, [](SlotWorld& w) { SpinTo(w, MiddleLine(5, 8, 4)); }},
      {"the balance counts up", "coin_loop", nothing,
       [](SlotWorld& w) { SpinTo(w, MiddleLine(4, 4, 4)); w.Frames(3); }},
      {"the count-up ends", "coin_end", [](SlotWorld& w) { SpinTo(w, MiddleLine(4, 4, 4)); w.Frames(3); },
       [](SlotWorld& w) { w.Seconds(4); }},
      {"a level is gained", "level_up",
       [](SlotWorld& w) { w.profile().experience = w.profile().experienceToLevel - 1; },
       [](SlotWorld& w) { SpinTo(w, kQuietFace); }},
      {"a popup opens", "popup_open", nothing, [](SlotWorld& w) { w.slot().isBoost = true; w.Frames(2); }},
      {"a button is pressed", "button_click", nothing, [](SlotWorld& w) { w.Press("IncreaseBet"); }},
      {"free spins are awarded", "free_spins_award", [](SlotWorld& w) { w.slot().tempScatter = 2; },
       [](SlotWorld& w) { SpinTo(w, kQuietFace); }},
      {"the bonus is announced", "bonus_announce", [](SlotWorld& w) { w.profile().bonusGame = 5; },
       [](SlotWorld& w) { SpinTo(w, kThreeChests); }},
      {"the chest screen comes in", "bonus_second", [](SlotWorld& w) { StartBonusGame(w, 1); },
       [](SlotWorld& w) { w.Seconds(3.2); }},
      {"the chest screen's music", "bonus_music", [](SlotWorld& w) { StartBonusGame(w, 1); },
       [](SlotWorld& w) { w.Seconds(3.2); }},
      {"a chest opens", "chest_open", [](SlotWorld& w) { OpenChestScreen(w); },
       [](SlotWorld& w) { PickChest(w, "Chest1"); }},
      {"the pick bonus ends", "bonus_end",
       [](SlotWorld& w) {
         // All three picks belong to the preparation, so the end sound must come in the 3.5
         // seconds after them.
         OpenChestScreen(w);
         for (const char* chest : {"Chest1", "Chest2", "Chest3"}) PickChest(w, chest);
       },
       [](SlotWorld& w) { w.Seconds(3.5); }},
  };
  const auto recipes = LoadSoundRecipes(std::string(STARVAULT_DATA_DIR) + "/sounds.json");
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    EXPECT_TRUE(recipes.count(m.clip)) << m.clip << " has no recipe";
    SlotWorld world;
    world.Start();
    world.profile().doubleWinEnabled = false;  // the offer would stand in for a spin
    m.before(world);
    // Taken after the preparation, which may have played the same clip already.
    const int before = world.PlayCount(m.clip);
    m.moment(world);
    // More than one play is fine: reel_stop, for instance, plays three times in a spin.
    EXPECT_GT(world.PlayCount(m.clip), before) << m.clip << " is not played at this moment";
  }
}

}  // namespace
}  // namespace sv::test
