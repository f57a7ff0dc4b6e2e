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
constexpr float kTitleSize = 20;
}  // namespace

void SettingsPanel::OnCreate() {
  const SoundSettings stored = SoundSettings::Load(engine().prefs());
  soundVolume = stored.soundVolume;
  musicVolume = stored.musicVolume;
  mute = stored.mute;
  applied_ = stored;
}

void SettingsPanel::OnFrame() {
  if (Current() != applied_) Apply();
}

void SettingsPanel::OnPointerRelease() { Open(); }

void SettingsPanel::Open() {
  if (isOpen) return;
  isOpen = true;
  Camera* camera = engine().MainCamera();
  if (!camera) return;
  const Vec3 eye = camera->gameObject().position();
  const Vec3 ahead = camera->gameObject().TransformDirection({0, 0, 1});
  veil_ = &engine().CreateObject(kVeilName);
  veil_->SetPosition(eye + ahead * kVeilDistance);
  veil_->SetRotation(camera->gameObject().rotation());
  veil_->AddComponent<BoxCollider>().size = {kVeilSize, kVeilSize, 0.01f};
}

void SettingsPanel::Close() {
  isOpen = false;
  if (veil_) engine().Destroy(*veil_);
  veil_ = nullptr;
}

// Stores the settings and hands every sound source its own volume again, so that the output
// scales what plays now by the new settings.
void SettingsPanel::Apply() {
  soundVolume = std::isfinite(soundVolume) ? std::clamp(soundVolume, 0.0f, 1.0f) : 1.0f;
  musicVolume = std::isfinite(musicVolume) ? std::clamp(musicVolume, 0.0f, 1.0f) : 1.0f;
  applied_ = Current();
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
  const Rect panel{std::floor((screen.x - kPanelWidth) / 2), std::floor((screen.y - kPanelHeight) / 2), kPanelWidth,
                   kPanelHeight};
  gui.BeginGroup(panel, &gui.Skin().Get("box"));
  GuiStyle title = gui.Skin().Get("label");
  title.alignment = GuiAlign::MiddleCenter;
  title.fontSize = kTitleSize;
  gui.Label({0, 12, kPanelWidth, 30}, "SETTINGS", &title);
  VolumeRow(gui, 56, "Sound", soundVolume);
  VolumeRow(gui, 104, "Music", musicVolume);
  if (gui.Button({20, 156, kPanelWidth - 40, 34}, mute ? "Unmute" : "Mute")) ToggleMute();
  if (gui.Button({20, 200, kPanelWidth - 40, 34}, "Close")) Close();
  gui.EndGroup();
}

void SettingsPanel::VolumeRow(Gui& gui, float top, const char* caption, float& volume) {
  gui.Label({20, top, 70, 30}, caption);
  volume = gui.HorizontalSlider({90, top + 6, 160, 20}, volume, 0, 1);
  gui.Label({256, top, 50, 30}, std::to_string(static_cast<int>(std::lround(volume * 100))) + "%");
}

void SettingsPanel::Inspect(FieldVisitor& v) {
  constexpr FieldOptions kVolume{.state = true, .min = 0, .max = 1};
  v.Field("soundVolume", soundVolume, kVolume);
  v.Field("musicVolume", musicVolume, kVolume);
  v.Field("mute", mute, kState);
  v.Field("isOpen", isOpen, kReadOnly);
}

}  // namespace sv
