#pragma once
// The fortune wheel: sixteen slices under `chunksParent`, turned by moving the wheel's body
// to an angle drawn for each turn, with the prize decided by which slice's trigger area the fixed
// pointer touched last. Before the first turn an idle chase runs over slices and pegs; after a
// turn the prize slice blinks and the collect button, score picture and text show. The turn and
// coin manager (UIManager) starts turns and hears the end of each.
//
// A turn: StartSpin -> SpinTheWheel -> WheelAnimation(false) -> RewardPlayer ->
// UIManager::SpinCompleted -> UIManager::ManipulateCoins (coin prizes only).
#include <cstdint>
#include <vector>

#include "minigames/wheel/chunk_slice.h"
#include "minigames/wheel/easing_curve.h"
#include "platform/assets.h"
#include "platform/component.h"
#include "platform/drop_down.h"
#include "platform/rendering.h"
#include "platform/ui_button.h"

namespace sv {

class UIManager;
struct SpinWheelSetup;

class SpinWheel final : public Component {
  SV_COMPONENT(SpinWheel)
 public:
  // The first wheel of the scene (searched on first use, then kept while it lives).
  static SpinWheel* Instance(Engine& engine);

  Ref<DropDown> dropDown;                 // the skin chooser
  Ref<SpriteRenderer> circleBorderSpRend; // the rim
  Ref<SpriteRenderer> arrowBgSpRend;      // the pointer's background
  AudioClip pointHitSound;                // the tick of a peg
  Ref<UiButton> buttoncollect;            // shown when a turn ends
  Ref<GameObject> scoreimage;             // shown when a turn ends
  Ref<TextMesh> starttext;                // the start prompt, hidden when a turn starts
  Ref<GameObject> ExitText;               // shown when a turn ends
  Ref<GameObject> scoretext;              // shown when a turn ends
  Ref<GameObject> chunksParent;           // the parent of the sixteen slices
  std::vector<Sprite> pointSp = std::vector<Sprite>(2);  // normal and lit peg
  std::vector<Sprite> chunkSp = std::vector<Sprite>(2);  // normal and lit slice
  Sprite circleBorderSp;                  // the current rim
  Sprite arrowBgSp;                       // the current pointer background
  EasingCurve animationCurve;             // elapsed fraction of a turn -> fraction of its angle
  bool spinning = false;
  float anglePerItem = 0;                 // 360 / entries
  int32_t randomTime = 0;                 // 1 or 2, drawn for each turn
  float timer = 1.0f;                     // seconds until the next blink step
  float vracanjetajmera = 0.5f;           // blink period of the prize slice
  bool spinend = true;                    // no turn has ended yet: the prize slice does not blink
  std::vector<Ref<AudioSource>> audSource;  // the five tick players
  std::vector<Ref<ChunkSlice>> chunkSlices;
  int32_t count = 0;                      // cycle counter of the idle animation

  int32_t SelectedReward() const { return _selectReward; }
  // Kept within the slices (0 to entries - 1).
  void SetSelectedReward(int32_t index);

  Task OnFirstActivation() override;
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

  void StartSpin();
  void SetupWheel();
  void WheelAnimation(bool playAnim);
  void SetWheelTheme(int32_t index);
  void OnThemeChanged(int32_t themeID) { SetWheelTheme(themeID); }
  void PlayHitClip();
  void HitStart(SpriteRenderer& peg);
  void HitEnd(SpriteRenderer& peg);
  // The pointer entered / left a slice's trigger area.
  void SliceTouched(ChunkSlice& slice);
  void SliceLeft(ChunkSlice& slice);
  void RewardPlayer();
  void Collectbutton();

  Task SpinTheWheel(float time, float maxAngle);
  Task PlayLoopRoutine(Sprite sp1, Sprite sp2);
  Task PlayChunkPatternRoutine(int32_t index);
  Task PlayChunkPatternRoutineBack(int32_t index);

  // The wheel's rotation about z in degrees, 0 up to 360.
  float CurrentAngle() const;
  // While the wheel turns from `from` to `to` degrees, only slices near the pointer keep their
  // colliders; LiveCollidersEverywhere turns every slice's back on.
  void KeepCollidersNearPointer(float from, float to);
  void LiveCollidersEverywhere();

 private:
  const SpinWheelSetup& setup() const;
  UIManager* manager() const;
  void SetAngle(float degrees);
  // Turns the wheel to `degrees` during the next physics step.
  void TurnTowards(float degrees);
  void ShowEndOfTurn();
  void BlinkPrizeSlice();
  void AddTickPlayers();

  int32_t _selectReward = 0;
};

}  // namespace sv
