#pragma once
// SettingsPanel: the sound settings, opened by releasing the pointer over its object (the slot's
// "Settings" button). While open, a veil in front of the scene takes every press, and the GUI pass
// shows the panel: the sound and music volumes as sliders, "Mute"/"Unmute" and "Close". Each change
// is stored in the preference store and applied to the sounds playing now.
#include "flow/sound_settings.h"
#include "platform/component.h"

namespace sv {

class GameObject;

class SettingsPanel final : public Component {
  SV_COMPONENT(SettingsPanel)
 public:
  static constexpr const char* kVeilName = "SettingsVeil";

  float soundVolume = 1;
  float musicVolume = 1;
  bool mute = false;
  bool isOpen = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerRelease() override;
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;

  void Open();
  void Close();
  void ToggleMute() { mute = !mute; }

 private:
  SoundSettings Current() const { return {soundVolume, musicVolume, mute}; }
  void Apply();
  void VolumeRow(Gui& gui, float top, const char* caption, float& volume);
  SoundSettings applied_;
  GameObject* veil_ = nullptr;
};

}  // namespace sv
