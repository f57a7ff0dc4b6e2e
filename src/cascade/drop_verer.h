#pragma once
// DropVerer: the cascading 5 x 3 slot machine. A spin opens the five trap doors one after another
// so that the old symbols fall out, draws the fifteen new symbols and evaluates them, and drops them
// as 2D bodies onto the closed doors. When the top symbol of the last column rests, the wins are
// paid, the winning symbols explode, the survivors fall into the gaps, new symbols drop in and
// the grid is evaluated again, until a drop pays nothing. The records decide every outcome
// (grid_payout.h, grid_refill.h: the same functions the math tools play); the physics only moves
// the pictures, and a bounded wait lets a cascade go on if the physics never settles.
//
// Its public fields are the scene's configuration and the machine's state; its operations are
// virtual. Files: set-up and symbols (drop_verer_setup.cpp), the spin and the frame step
// (drop_spin.cpp), evaluation, explosions and refill (drop_evaluation.cpp), buttons, bets and
// displays (drop_controls.cpp), paylines and the win blink (drop_paylines.cpp), the offer popup
// (drop_offer.cpp), the free-spin announcement (drop_free_spin_show.cpp).
#include <array>
#include <cstdint>
#include <vector>

#include "cascade/cascade_rules.h"
#include "cascade/grid_refill.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "profile/audio_info.h"
#include "profile/user_data.h"
#include "slot/line_machine_controls.h"
#include "slot/slot_records.h"

namespace sv {

class Gui;

class DropVerer : public Component, public LineMachineControls {
  SV_COMPONENT(DropVerer)
 public:
  // --- Scene configuration --------------------------------------------------------------------
  ObjectTemplate profileTemplate;  // the persistent profile, made when none exists
  Ref<ParticleEmitter> coinShower;
  ObjectTemplate explosionParticle;
  std::vector<Ref<SpriteRenderer>> trapDoors;  // one per column; door 0's height places the spawns
  std::vector<Vec2> elbowPositions;            // centre of each grid cell, by cell index
  Ref<AudioSource> specialAudio;               // the free-spins sound
  Ref<GameObject> scatterObject;               // shown while free spins remain
  Ref<TextMesh> scatterCountObject;
  Texture payTableImage;                       // not read
  PayoutOrder payoutOrder = PayoutOrder::fromLeft;
  float iconSize = 1;
  int32_t scatterSize = 0;                     // not read
  int32_t maxBet = 17;                         // highest bet index
  std::vector<float> betAmounts = DefaultBetAmounts();
  std::vector<IconInfo> iconInfo;
  std::vector<AudioInfo> audioInfo;  // 0 lands, 1 spin start, 2 free spins, 3 new symbols, 4 explosion
  LinesInfo linesInfo;
  std::vector<ButtonInfo> buttonInfo;
  std::vector<DisplayInfo> displayInfo;
  Ref<GameObject> lines;
  Texture doubleWinImage;
  // The "N FREE SPINS!" announcement: a banner with its text and an Animation clip
  // "ShowFreeSpinsWon", shown when a cascade awards free spins (presentation, not in the rules).
  Ref<GameObject> freeSpinsWon;
  ObjectTemplate scatterGlow;  // the glowing frame laid over each scatter of an award
  // The machine's rules as read with its file; false when the file cannot be played.
  bool playable = false;

  // --- Run-time state -------------------------------------------------------------------------
  std::vector<ReelInfo> reelInfo;  // the 5 columns, 3 slots each, slot 0 at the bottom
  int32_t tempScatter = 0;
  bool spinning = false;
  bool dropping = false;
  Ref<UserData> userData;
  Ref<GameObject> currentSymbolBundle;  // "Symbols"
  bool displayWinningEffects = false;
  bool generatingSymbols = false;
  bool touching = false;
  int32_t scattersLeft = 0;
  int32_t lineCount = 0;
  float scatterTimer = 0;
  float effectsTimer = 0;
  float totalPayout = 0;
  std::vector<int32_t> faceIcons = std::vector<int32_t>(kGridCells);
  int32_t currentBet = 3;
  int32_t picks = 0;  // not read
  std::vector<Vec3> linePositions = std::vector<Vec3>(kGridCells);
  bool doubleWin = false;
  float native_width = 480;
  float native_height = 800;
  // Frames the frame step has waited for the last column's top symbol to rest.
  int32_t settleFrames = 0;
  // The symbols' own random stream, seeded from the game's source at creation, so that what the
  // grid draws depends on nothing else the scene does.
  Random drawSource;

  // --- Engine hooks ---------------------------------------------------------------------------
  void OnCreate() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;
  void Inspect(FieldVisitor& v) override;

  // --- Symbols --------------------------------------------------------------------------------
  virtual int32_t GenerateNewID();
  virtual void PopulateFaceIcons(bool Repopulate);
  virtual Task GenerateNewColumns();
  virtual void SpawnSymbol(int32_t r, int32_t s);

  // --- Spin and cascade -----------------------------------------------------------------------
  virtual Task Spin(float Deduction);
  virtual void CalculatePayout();
  virtual Task CheckForWinningSymbols();
  virtual Task ExplodeSymbol(int32_t r, int32_t n);
  virtual Task CheckForAnimatedIcons(int32_t r, int32_t s);
  virtual void EndSpin();
  virtual void EngageScatters();

  // --- Controls -------------------------------------------------------------------------------
  virtual void Click(Vec2 position);
  // Refused while free spins remain: they start themselves.
  void SpinPressed() override;
  void IncreaseLines() override;
  void DecreaseLines() override;
  void IncreaseBet() override;
  void DecreaseBet() override;
  void MaxBet() override;
  void Lobby() override;
  void BackKey();
  virtual void AddCoins(float amount, bool increment);
  virtual void AddExperience(float amount);
  virtual void DarkenButtons();
  virtual void LightenButtons();
  virtual void UpdateText();
  void UpdateLineCount(TextMesh& text) override;
  void UpdateBetAmount(TextMesh& text) override;
  void UpdateTotalWin(TextMesh& text) override;
  void UpdateTotalBet(TextMesh& text) override;

  // --- Paylines -------------------------------------------------------------------------------
  virtual void GenerateLineInfo();
  virtual void LineVisuals(int32_t ID);
  virtual void ReverseLineVisuals(int32_t ID);
  virtual void SetVisuals();
  virtual void DisableAllVisuals();

  UserData* profile() const { return userData.get(); }
  int32_t lineTotal() const { return static_cast<int32_t>(linesInfo.lineInfo.size()); }
  float betPerLine() const;
  // The symbols' types, frequencies and pays as the grid functions read them.
  GridSymbols Symbols() const;
  // The columns as records: the ID of every slot, filled while its object exists.
  GridColumn ColumnRecord(int32_t column) const;

 private:
  void PointerInput();
  void DetectLandings();
  // Falling symbols streak by their speed (fall_blur.h); resting ones are sharp.
  void BlurFallingSymbols();
  void BlinkWinningLines();
  void DrawLine(int32_t ID, bool fromRight);  // from the line's number box on that side
  void ShowFreeSpinsLeft();
  void Refuse(const char* what) const;
  bool Busy() const { return spinning || dropping || scattersLeft > 0; }
  Task Refill(bool destroyed);
  void ApplyRefillStep(int32_t column, const RefillStep& step);
  void MarkWinningSymbols(GridMarks& marks);
  void PlaySound(size_t position);
  // The award's moment: the banner says how many free spins were won and every scatter on the
  // grid glows until its symbol leaves.
  void AnnounceFreeSpins(int32_t won);
  void HideFreeSpinAnnouncement();
  void ApplyForcedGrid();

  GridSymbols symbols_;
  bool waitingForLanding_ = false;
};

// Frames the frame step waits for the last column's top symbol to rest before the cascade goes
// on from the records (three seconds at 60 frames a second).
inline constexpr int32_t kMaxSettleFrames = 180;

}  // namespace sv
