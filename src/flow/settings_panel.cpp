/*
 * Shows the sound settings as a modal panel and puts changes into effect. The GUI pass writes the
 * sliders' values straight into the volume fields; OnFrame notices that the fields differ from the
 * last applied settings and calls Apply, which stores them and refreshes the playing sources.
 * While open, the panel also keeps a collider in front of the camera, made by Open and destroyed
 * by Close.
 */
#include "flow/settings_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/collider3d.h"
#include "platform/rendering.h"
#include "slot/popup_veil.h"

namespace sv {

namespace {
constexpr float kPanelWidth = 320, kPanelHeight = 250;
constexpr float kVeilSize = 1000;      // world units: wider than any camera's view
constexpr float kVeilDistance = 1;     // in front of the camera, before everything it shows
constexpr float kTitleSize = 22;

// The mute row: a plate with its caption on the left and the sound switch at its right end.
const GuiStyle& MuteStyle() {
  static const GuiStyle style = [] {
    // A named copy, because `label` below may refer into it and has to stay valid until the style
    // is built.
    const GuiSkin skin = GuiSkin::Default();
    GuiStyle s = skin.Get("plate");
    const GuiStyle& label = skin.Get("label");
    s.fontSize = 16;
    s.bold = true;
    s.upperCase = true;
    s.textColor = label.textColor;
    s.textShadow = label.textShadow;
    s.alignment = GuiAlign::MiddleLeft;
    s.padding = {16, 16, 0, 0};
    return s;
  }();
  return style;
}

const GuiStyle& CaptionStyle() {
  static const GuiStyle style = [] {
    GuiStyle s = GuiSkin::Default().Get("label");
    s.fontSize = 16;
    s.bold = true;
    s.wordWrap = false;
    s.upperCase = true;
    s.alignment = GuiAlign::MiddleLeft;
    return s;
  }();
  return style;
}

const GuiStyle& PercentStyle() {
  static const GuiStyle style = [] {
    // Starts from the caption's style, so a change of size or weight there carries over to the
    // percentages.
    GuiStyle s = CaptionStyle();
    s.textColor = {1.0f, 0.84f, 0.29f, 1};
    s.alignment = GuiAlign::MiddleRight;
    return s;
  }();
  return style;
}

const GuiStyle& CloseStyle() {
  static const GuiStyle style = [] {
    GuiStyle s = GuiSkin::Default().Get("quietbutton");
    s.fontSize = 16;
    return s;
  }();
  return style;
}

const GuiTexture kSwitchOn{"gui_toggle_on", {64, 32}};
const GuiTexture kSwitchOff{"gui_toggle_off", {64, 32}};
}  // namespace

void SettingsPanel::OnCreate() {
  const SoundSettings stored = SoundSettings::Load(engine().prefs());
  soundVolume = stored.soundVolume;
  musicVolume = stored.musicVolume;
  mute = stored.mute;
  // The fields and `applied_` start out equal, so merely creating the panel does not make OnFrame
  // store anything.
  applied_ = stored;
}

void SettingsPanel::OnFrame() {
  if (Current() != applied_) Apply();
}

void SettingsPanel::OnPointerRelease() { Open(); }

void SettingsPanel::Open() {
  // A second Open must not create another veil: `veil_` holds just one, and Close could then
  // destroy only the latest.
  if (isOpen) return;
  isOpen = true;
  Camera* camera = engine().MainCamera();
  // Without a main camera the panel still opens, only without the collider.
  if (!camera) return;
  const Vec3 eye = camera->gameObject().position();
  const Vec3 ahead = camera->gameObject().TransformDirection({0, 0, 1});
  veil_ = &engine().CreateObject(kVeilName);
  // The veil takes the camera's place and rotation at the moment of opening and is not moved
  // afterwards.
  veil_->SetPosition(eye + ahead * kVeilDistance);
  veil_->SetRotation(camera->gameObject().rotation());
  veil_->AddComponent<BoxCollider>().size = {kVeilSize, kVeilSize, 0.01f};
}

void SettingsPanel::Close() {
  isOpen = false;
  if (veil_) engine().Destroy(*veil_);
  // Cleared so that a repeated Close does not destroy the same object twice.
  veil_ = nullptr;
}

// Stores the settings and hands every sound source its own volume again, so that the output
// scales what plays now by the new settings.
void SettingsPanel::Apply() {
  // The finite test comes first because clamp lets a NaN through. A volume of 1.4 becomes 1, and
  // so does a NaN or an infinity of either sign.
  soundVolume = std::isfinite(soundVolume) ? std::clamp(soundVolume, 0.0f, 1.0f) : 1.0f;
  musicVolume = std::isfinite(musicVolume) ? std::clamp(musicVolume, 0.0f, 1.0f) : 1.0f;
  // Taken after the clamping, so the next OnFrame compares against the corrected values and does
  // not apply them again.
  applied_ = Current();
  // Saving has to precede the loop: SettingsMixer reads the stored settings at each SetVolume, and
  // would otherwise scale by the old ones.
  applied_.Save(engine().prefs());
  for (GameObject* object : engine().Objects())
    for (AudioSource* source : object->GetComponents<AudioSource>())
      if (source->voice()) source->SetVolume(source->volume);
}

void SettingsPanel::OnGui(Gui& gui) {
  if (!isOpen) return;
  gui.SetMatrix({1, 1, 1});  // screen pixels, whatever matrix the GUI pass was left with
  const Vec2 screen = gui.ScreenSize();
  DrawPopupVeil(gui, {0, 0, screen.x, screen.y});
  // Rounded down to whole pixels: on a screen 481 wide the panel starts at 80, not 80.5.
  const Rect panel{std::floor((screen.x - kPanelWidth) / 2), std::floor((screen.y - kPanelHeight) / 2), kPanelWidth,
                   kPanelHeight};
  gui.BeginGroup(panel, &gui.Skin().Get("box"));
  GuiStyle title = gui.Skin().Get("title");
  title.fontSize = kTitleSize;
  gui.Label({0, 12, kPanelWidth, 30}, "SETTINGS", &title);
  VolumeRow(gui, 56, "Sound", soundVolume);
  VolumeRow(gui, 104, "Music", musicVolume);
  const Rect muteRow{20, 156, kPanelWidth - 40, 34};
  if (gui.Button(muteRow, mute ? "Unmute" : "Mute", &MuteStyle())) ToggleMute();
  // The switch shows the sound: on while it plays, off while muted.
  gui.Ornament({muteRow.x + muteRow.w - 68, muteRow.y + 3, 56, 28}, mute ? kSwitchOff : kSwitchOn);
  // Close does not end the pass here: EndGroup must still run to match BeginGroup.
  if (gui.Button({20, 200, kPanelWidth - 40, 34}, "Close", &CloseStyle())) Close();
  gui.EndGroup();
}

void SettingsPanel::VolumeRow(Gui& gui, float top, const char* caption, float& volume) {
  gui.Label({20, top, 70, 30}, caption, &CaptionStyle());
  volume = gui.HorizontalSlider({90, top + 6, 160, 20}, volume, 0, 1);
  // Rounded to the nearest percent, so 0.456 reads 46% where cutting off would give 45%.
  gui.Label({256, top, 50, 30}, std::to_string(static_cast<int>(std::lround(volume * 100))) + "%", &PercentStyle());
}

void SettingsPanel::Inspect(FieldVisitor& v) {
  constexpr FieldOptions kVolume{.state = true, .min = 0, .max = 1};
  v.Field("soundVolume", soundVolume, kVolume);
  v.Field("musicVolume", musicVolume, kVolume);
  v.Field("mute", mute, kState);
  v.Field("isOpen", isOpen, kReadOnly);
}

}  // namespace sv
