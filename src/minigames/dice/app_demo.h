#pragma once
// AppDemo: the dice scene's script. One tap in the game area throws two dice; when they rest the
// win sound plays, the score (1000 coins per pip) and the end panel show; Back hands the win to
// MemoryScore and returns to the slot machine.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/gui_style.h"
#include "profile/bonus_holders.h"

namespace sv {

class AudioSource;
class TextMesh;

// One named style of the scene's GUI skin, as the scene data gives it.
struct DiceSkinStyle {
  std::string name;
  Texture backgroundTexture;
  float fixedHeight = 0;
  void Inspect(FieldVisitor& v);
};

class AppDemo final : public Component {
  SV_COMPONENT(AppDemo)
 public:
  static constexpr float kCameraAspect = 0.5859375f;
  static constexpr float kGravity = -60;      // along y while the dice scene runs
  static constexpr float kLeaveGravity = -9.81f;

  std::string DieType = "d6-red-dots";  // the dice's material
  Rect GameAreaRect;                    // screen pixels where a tap throws
  std::vector<DiceSkinStyle> MainGUISkin;  // "startBtn" and "" styles of the GUI pass
  Ref<GameObject> endText;              // shown when the dice rest
  Ref<GameObject> startText;            // hidden when the dice rest
  Ref<TextMesh> scoreText;              // shows the win
  Ref<GameObject> TapHereText;          // the tap prompt
  Texture ScoreMultiplierTexture;       // when set, a box above the bottom edge
  Ref<AudioSource> WinAudio;            // once, when the dice rest
  Ref<AudioSource> RollAudio;           // when the dice are thrown
  Ref<GameObject> backButton;           // a tap on it leaves and never throws
  bool diceRolledFlag = false;          // thrown in this visit
  bool canPlayWinAudio = false;         // the win sound is still due
  MemoryScore memoryScore;              // an instance of its own
  float native_width = 480, native_height = 800;
  Ref<GameObject> Cameraa;              // "camera"
  Ref<GameObject> spawnPoint;           // "spawnPoint", above the table

  Task OnFirstActivation() override;
  void OnFrame() override { UpdateRoll(); }
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;

  // The throw's impulse, aimed from the spawn point with three random draws.
  Vec3 Force();
  // The win sound once the dice rest; the tap that throws.
  void UpdateRoll();
  // The pointer in pixels of the main camera, y down; hides the tap prompt.
  Vec2 GuiMousePosition();
  // Inside r, edges included.
  static bool PointInRect(Vec2 p, Rect r);
  // Pays the dice thrown in this visit into MemoryScore (0 without a throw), puts gravity back
  // and loads "Reelhaven". Refused while the dice still roll.
  void Back();

 private:
  GuiSkin skin_;  // MainGUISkin over the default skin, made at first activation
  bool TapIsOnBackButton(Vec2 screen) const;
  void Throw();
};

}  // namespace sv
