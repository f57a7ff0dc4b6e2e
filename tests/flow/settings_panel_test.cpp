/*
 * Runs the settings panel inside a whole slot world, and the loading of stored sound settings on
 * its own. The panel tests open it through the slot's button, then press its GUI buttons or write
 * its fields, and step frames so that the panel can act. Results are read from the preference
 * store, the recorded audio events, the GUI items of the last pass and the slot itself. The
 * loading test needs no world, just an in-memory store.
 */
#include "flow/settings_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "flow/sound_settings.h"
#include "platform/gui.h"
#include "platform/pref_store.h"
#include "slot/slot_world.h"

namespace sv {
namespace {

using test::SlotWorld;

// The slot with its "Settings" button pressed: the panel open over the reels.
SettingsPanel& OpenSettings(SlotWorld& world) {
  world.Start();
  world.Press("Settings");
  // Callers read the items of the last GUI pass right after this, so the open panel needs a frame
  // first.
  world.Frames(1);
  return *world.engine().Find("Settings")->GetComponent<SettingsPanel>();
}

// The volume of the newest event of `kind` for `clip` ("" matches a volume change of any voice).
float LastVolume(const RecordingAudioSink& audio, const std::string& kind, const std::string& clip = "") {
  // Walks backwards, so the first match is the newest event.
  for (auto e = audio.events.rbegin(); e != audio.events.rend(); ++e)
    if (e->kind == kind && (clip.empty() || e->clip == clip)) return e->volume;
  // No test here expects -1, so a missing event fails the comparison, even where silence (0) is
  // expected.
  return -1;
}

TEST(SettingsPanelTest, TheSettingsButtonOpensThePanelOverAVeilAndCloseShutsIt) {
  SlotWorld world;
  SettingsPanel& panel = OpenSettings(world);
  ASSERT_TRUE(panel.isOpen);
  EXPECT_NE(world.engine().Find(SettingsPanel::kVeilName), nullptr);
  for (const char* text : {"SETTINGS", "Sound", "Music", "Mute", "Close", "100%"}) {
    bool shown = false;
    for (const GuiItem& item : world.app().gui().LastPassItems()) shown |= item.text == text;
    EXPECT_TRUE(shown) << text;
  }
  // The veil takes the presses meant for the slot under it.
  const float balance = world.profile().coins;
  world.Press("Spin");
  world.Frames(2);
  EXPECT_FALSE(world.slot().spinning);
  // An unchanged balance shows that the blocked press took no bet either.
  EXPECT_EQ(world.profile().coins, balance);

  ASSERT_TRUE(world.app().gui().PressButton("Close"));
  world.Frames(2);
  EXPECT_FALSE(panel.isOpen);
  EXPECT_EQ(world.engine().Find(SettingsPanel::kVeilName), nullptr);
  world.Press("Spin");
  EXPECT_TRUE(world.slot().spinning) << "the slot takes presses again";
}

// Each change is stored and scales what the game plays: sounds by the sound volume, the bonus
// music by the music volume, nothing at all while muted.
TEST(SettingsPanelTest, ChangesAreStoredAndScaleTheSoundsAndTheMusic) {
  SlotWorld world;
  SettingsPanel& panel = OpenSettings(world);
  GameObject& band = world.engine().CreateObject("TestBand");
  auto& music = band.AddComponent<AudioSource>();
  music.clip = world.engine().sounds().Get("bonus_music");
  music.loop = true;
  // With a music volume of 0.25 this source must play at 0.8 * 0.25 = 0.2.
  music.volume = 0.8f;
  music.Play();

  // The fields are written directly; the next frame has to notice, store and apply them.
  panel.soundVolume = 0.5f;
  panel.musicVolume = 0.25f;
  world.Frames(1);
  EXPECT_FLOAT_EQ(world.engine().prefs().GetFloat(kSoundVolumeKey), 0.5f);
  EXPECT_FLOAT_EQ(world.engine().prefs().GetFloat(kMusicVolumeKey), 0.25f);
  EXPECT_FLOAT_EQ(LastVolume(world.audio(), "volume"), 0.8f * 0.25f) << "the playing music follows at once";
  ASSERT_TRUE(world.app().gui().PressButton("Close"));
  world.Frames(2);
  // With the older events gone, a matching click can only come from the Spin press below.
  world.audio().events.clear();
  world.Press("Spin");
  // 0.5 * 0.8 = 0.4; scaling by the music volume would give 0.2, so mixing up the two fails.
  EXPECT_FLOAT_EQ(LastVolume(world.audio(), "play", "button_click"), 0.5f * 0.8f);

  world.Press("Settings");
  world.Frames(1);
  ASSERT_TRUE(world.app().gui().PressButton("Mute"));
  world.Frames(3);
  EXPECT_TRUE(panel.mute);
  EXPECT_EQ(world.engine().prefs().GetInt(kMuteKey), 1);
  EXPECT_FLOAT_EQ(LastVolume(world.audio(), "volume"), 0);
  ASSERT_TRUE(world.app().gui().PressButton("Unmute"));
  world.Frames(3);
  EXPECT_FALSE(panel.mute);
  // Back at 0.2: muting must leave the chosen volumes as they were.
  EXPECT_FLOAT_EQ(LastVolume(world.audio(), "volume"), 0.8f * 0.25f);
}

TEST(SettingsPanelTest, TheNextVisitStartsFromTheStoredSettings) {
  SlotWorld world;
  // Saved before OpenSettings starts the world, so the values are there when the panel first reads
  // them.
  SoundSettings{0.3f, 0.6f, true}.Save(world.engine().prefs());
  SettingsPanel& panel = OpenSettings(world);
  EXPECT_FLOAT_EQ(panel.soundVolume, 0.3f);
  EXPECT_FLOAT_EQ(panel.musicVolume, 0.6f);
  EXPECT_TRUE(panel.mute);
  bool unmute = false;
  for (const GuiItem& item : world.app().gui().LastPassItems()) unmute |= item.text == "Unmute";
  EXPECT_TRUE(unmute);
}

TEST(SoundSettingsTest, StoredValuesOfTheWrongTypeOrOutOfRangeReadSafely) {
  struct Row {
    const char* what;
    std::function<void(PrefStore&)> store;
    SoundSettings expected;
  };
  const Row rows[] = {
      {"nothing stored", [](PrefStore&) {}, {1, 1, false}},
      {"in range", [](PrefStore& p) { SoundSettings{0.2f, 0.7f, true}.Save(p); }, {0.2f, 0.7f, true}},
      {"wrong types",
       [](PrefStore& p) {
         p.SetString(kSoundVolumeKey, "loud");
         // An integer under a float key counts as the wrong type, so the music volume becomes the
         // default 1, not 0.
         p.SetInt(kMusicVolumeKey, 0);
         p.SetString(kMuteKey, "1");
       },
       {1, 1, false}},
      {"out of range",
       [](PrefStore& p) {
         // Volumes are clamped, 7 to 1 and -2 to 0, while a mute value of 5 reads as not muted.
         p.SetFloat(kSoundVolumeKey, 7);
         p.SetFloat(kMusicVolumeKey, -2);
         p.SetInt(kMuteKey, 5);
       },
       {1, 0, false}},
      {"not a number", [](PrefStore& p) { p.SetFloat(kSoundVolumeKey, std::nanf("")); }, {1, 1, false}},
  };
  for (const Row& row : rows) {
    // A new store for each row, so no value leaks into the next.
    MemoryPrefStore prefs;
    row.store(prefs);
    EXPECT_EQ(SoundSettings::Load(prefs), row.expected) << row.what;
  }
}

}  // namespace
}  // namespace sv
