#pragma once
// RidodEzora: the main three-reel slot machine on the object "SlotCamera". At every spin it
// rebuilds each reel strip at random, evaluates the three top positions of every strip (the face
// that shows when the reels rest) against the active paylines, lets the reels fall, overshoot and
// spring back left to right, and pays the win when the last reel stops.
//
// Its public fields are the scene's configuration and the machine's state; its operations are
// virtual so that the features around the reels (paylines, bets, bonus games, popups) build on
// them; each feature's operations live in a file of their own (see the folder's README).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/rendering.h"
#include "profile/audio_info.h"
#include "profile/user_data.h"
#include "slot/forced_face.h"
#include "slot/line_machine_controls.h"
#include "slot/machine_file.h"
#include "slot/payout.h"
#include "slot/slot_records.h"

namespace sv {

struct BonusGame;
class Paytable;
class WinPresenter;
struct GuiStyle;

class RidodEzora : public Component, public LineMachineControls {
  SV_COMPONENT(RidodEzora)
 public:
  // --- Scene configuration --------------------------------------------------------------------
  ObjectTemplate profileTemplate;   // the persistent profile, made when none exists
  Ref<ParticleEmitter> coinShower;
  Ref<AudioSource> specialAudio;    // bonus and free-spin sounds
  Ref<GameObject> BonusSpinPanel;
  Ref<GameObject> QuitPanel;
  Ref<AudioSource> bonusSymbolAudio;
  Ref<GameObject> scatterObject;
  Ref<TextMesh> scatterCountObject;
  PayoutOrder payoutOrder = PayoutOrder::fromLeft;
  int32_t iconsPerReel = 0;
  int32_t iconsPerReelDifference = 0;
  float iconSize = 1;
  int32_t reboundAmount = 0;
  int32_t reboundSpeed = 0;
  int32_t maxBet = 3;
  std::vector<IconInfo> iconInfo;
  std::vector<AudioInfo> audioInfo;  // 0 spin start, 1 reel stop, 2 free spins, 3..7 bonus
  LinesInfo linesInfo;
  std::vector<ButtonInfo> buttonInfo;  // 5: the win button, 8: the collect-bonus button
  std::vector<DisplayInfo> displayInfo;
  BonusInfo bonusInfo;
  Texture doubleWinImage, boostImage, outOfMoneyImage;
  Ref<GameObject> doubleWinIdicator;
  Sprite winBetButtonUpLight, winBetButtonUp, winBetButtonDown;
  Sprite collectBonusButtonUpLight;
  std::vector<AudioClip> spinsAudio;  // the spin-sound rotation
  Sprite openChest;
  Ref<GameObject> bigWin;
  Ref<GameObject> bonusTimerObject;
  Ref<GameObject> animacijaBonusSpin;  // anticipation effect over the last reel
  Ref<GameObject> NoInternetPanel;
  Ref<GameObject> RateUsPanel;
  StoreLinks settings;

  // How far a payline runs on past its last cell's centre: to just inside the reel window's frame
  // (1.38 units away), never over the frame or the number boxes on the far side.
  static constexpr float kLineReach = 1.25f;

  // --- Fixed at creation ----------------------------------------------------------------------
  int32_t numOfReels = 3;
  float reelOffsetY = -1.3f;
  float reelOffset = 0.55f;
  float reelSpace = 0.4f;
  float blankOffset = 1.5f;
  std::vector<float> betAmounts{kThreeReelBets.begin(), kThreeReelBets.end()};
  float native_width = 480;
  float native_height = 800;
  std::vector<Vec3> linePositions = std::vector<Vec3>(15);  // face cell anchors
  std::vector<float> blankReel = std::vector<float>(3);     // 0 or 0.5 per reel
  bool winBetButtonLight = true;
  bool collectBonusButtonLight = true;
  bool iconsSet = false;

  // --- Run-time state -------------------------------------------------------------------------
  std::vector<ReelInfo> reelInfo;
  int32_t tempBonusState = 0;  // 3: this spin triggers a bonus game
  int32_t tempScatter = 0;     // free spins awaiting award at the next last stop
  bool spinning = false;
  Ref<UserData> userData;
  Ref<GameObject> lines;       // container of generated line templates
  bool displayWinningEffects = false;
  bool generatingLine = false;
  int32_t prevIconCount = 0;
  float bonusWinnings = 0;
  int32_t lineCount = 0;
  std::vector<int32_t> prevFaceIcons;
  std::vector<int32_t> faceIcons;
  float curSpinSpeed = 0;
  float scatterTimer = 0;
  float effectsTimer = 0;
  float totalPayout = 0;
  float fadeValue = 1;
  int32_t picks = 0;
  bool touching = false;
  bool mouseButtonDown = false;
  bool doubleWin = false;
  bool isBoost = false;
  bool isOutOfMoney = false;
  float shortBalanceHint = 0;  // seconds the short-balance hint stays on screen
  bool longSpin = false;
  bool slowSpeed = false;
  Sprite tempButtonUp, tempButtonDown, closedChest;
  int32_t spinsAudioCounter = 0;
  int32_t tempBonusCounter = 0;
  int32_t bonusIconID = 0;
  Ref<GameObject> slotCamera;
  Ref<Paytable> paytable;
  Ref<WinPresenter> winPresenter;  // on "SlotCamera": how wins and level-ups are shown

  // --- Engine hooks ---------------------------------------------------------------------------
  Task OnFirstActivation() override;
  void OnCreate() override;
  void OnPointerRelease() override;
  void OnPointerPress() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnGui(Gui& gui) override;
  // "ShowCollectBonus" from the profile when the free bonus becomes ready.
  void OnMessage(const std::string& message) override;
  void Inspect(FieldVisitor& v) override;

  // --- Spin cycle -----------------------------------------------------------------------------
  // Hides the anticipation effect after one second.
  virtual Task HideAnimacijaBonusSpin();
  // Plays the win animation of strip position `s` of reel `r`, if it is marked, over and over for
  // a couple of seconds (until the reels start again) and leaves the first frame shown.
  virtual Task CheckForAnimatedIcons(int32_t r, int32_t s);
  // A spin costing `Deduction` coins (0 for a free spin).
  virtual Task Spin(float Deduction);
  // Called when reel `key` reaches its overshoot point; the last reel ends the spin.
  virtual void StopReel(int32_t key);

  // --- Reel strips ----------------------------------------------------------------------------
  virtual void GenerateNewReels();
  virtual void StorePreviousFaceIcons();
  virtual void RemovePreviousReels();
  virtual void UpdateAmountOfReels();
  virtual void UpdateIconsPerReel();
  virtual void PopulateFaceIcons();
  virtual void RepositionReel(int32_t ID, float yPos);

  // --- Payout ---------------------------------------------------------------------------------
  virtual void CalculatePayout();
  // Counts over payline `a` (0-based); symbol arguments are ID + 1.
  virtual int32_t numOfSymbols(int32_t a, int32_t symbol);
  virtual int32_t strictNumOfSymbols(int32_t a, int32_t symbol);
  virtual int32_t checkLongSpin(int32_t a, int32_t symbol);
  virtual int32_t anyBar(int32_t a);
  virtual int32_t any7(int32_t a);
  virtual int32_t anyBlank(int32_t a, int32_t bonSymb);

  // --- Free spins -----------------------------------------------------------------------------
  virtual void EngageScatters();

  // --- Buttons, displays and paylines (the parts the spin cycle uses) -------------------------
  virtual void UpdateText();
  void UpdateLineCount(TextMesh& text) override;
  void UpdateBetAmount(TextMesh& text) override;
  void UpdateTotalWin(TextMesh& text) override;
  void UpdateTotalBet(TextMesh& text) override;
  // The bet per line.
  virtual float GetTotalBet();
  virtual void DarkenButtons();
  virtual void LightenButtons();
  virtual void ButtonsUp();
  virtual void Click(Vec3 position);
  virtual void ClickBonus(Vec3 position);
  // Refused while free spins remain: they start themselves.
  void SpinPressed() override;
  void MaxBet() override;
  virtual Task BlinkWinBet();
  virtual void setDefaultButtonLeaderBoard();
  virtual void GenerateLineInfo();
  virtual void LineVisuals(int32_t ID);
  virtual void ReverseLineVisuals(int32_t ID);
  // Lines 1 to lineCount play; both are refused while the reels run or a bonus game runs.
  void IncreaseLines() override;
  void DecreaseLines() override;
  // Shows the active lines and hides the others.
  virtual void SetVisuals();
  // Asks the next frame for one line template (a set-up aid; the running game never calls it).
  virtual void CreateLine();
  // The bet index cycles through the bet table; refused while the reels run or a bonus game runs.
  void IncreaseBet() override;
  void DecreaseBet() override;
  // The win button: the card gamble with the last win as its stake, or the leaderboard.
  void PayTable() override;
  // The lobby button: opens the machine picker, unless CanLeaveScene refuses.
  void Lobby() override;
  // A button may take the player out of the slot only while no spin runs (its outcome is paid at
  // the last reel's stop) and no bonus is announced or played.
  bool CanLeaveScene() const;
  // Nothing to read back: the profile keeps the saved state.
  virtual void GetSavedData();
  virtual Task ShowBigWin();
  virtual void SetBonusFrequency();

  // --- Pick bonus (pick_bonus.cpp, prize_labels.cpp) ------------------------------------------
  // Announces the pick bonus and opens the chest screen.
  virtual Task BonusFade();
  // Shuffles in place so that every element leaves its place (a random cyclic arrangement).
  virtual void RandomArrangement(std::vector<float>& values);
  virtual Task CheckPicks();
  virtual Task EndBonusGame();
  virtual void CloseChest();

  // --- Bonus rotation and the mini-games (bonus_rotation.cpp, bonus_return.cpp) ---------------
  // Advances the rotation and starts the selected game (profile/bonus_games.h lists them).
  virtual void CallBonus();
  virtual void SetNextBonus();
  // The launch sequences of the four mini-games of the rotation.
  virtual Task Wheel();
  virtual Task Memory();
  virtual Task Dice();
  virtual Task HorceRace();
  // The announcement before a mini-game's scene is loaded.
  virtual Task ExternalBonusFade();
  // Closes a mini-game once its winnings are collected.
  virtual void EndExternalBonusGame();
  virtual void HideUserData();
  virtual void ShowUserData();
  virtual void SaveData();

  // --- Popups, boosts and panels (popups.cpp, boosts.cpp, free_bonus.cpp, panels.cpp) ----------
  // The Boost button: shows the boost choice.
  void Boost() override;
  virtual void SetMoreBonus();
  virtual void ReSetMoreBonus();
  // Shows `timer` seconds as "mm:ss" on the text mesh of `object2`.
  virtual void setDisplayedTimer(GameObject* object2, float timer);
  // Blinks the collect-bonus button while the free bonus is ready.
  virtual Task ShowCollectBonus();
  void CollectBonus() override;
  // Takes the bonus-spin offer: the next game of the rotation.
  virtual void BonusSpinWin();
  virtual void PrivacyPolicy();
  virtual void YesQuit();
  virtual void NoQuit();
  virtual void CloseInternetPanel();
  virtual void VideoAds();
  virtual void InterstitialAds();
  // Runs the panel operation named `action` (a panel button's); false for an unknown name.
  virtual bool PanelAction(const std::string& action);

  // --- Profile --------------------------------------------------------------------------------
  // Adds coins through the profile (counting up when `increment`) and to the total-win display.
  virtual void AddCoins(float amount, bool increment);
  virtual void AddExperience(float amount);

 protected:
  // Steps of the start-up and the frame step that belong to the features around the reels.
  // A return from a mini-game at creation: the interstitial.
  virtual void HandleExternalBonusReturn();
  // Collects a returning game's winnings (may wait).
  virtual Task CollectReturningWinnings();
  // Stores the Paytable component of "SlotCamera".
  virtual void FindPaytable();
  // Rescales the shown pays to the current bet.
  virtual void SetPaytableScore();
  // Makes one line template under "LineManager" (the set-up aid).
  virtual void GenerateNewLine();
  // Fades the bonus pictures and the bonus music.
  virtual void FadeBonusPictures();
  // Back key, double-payout indicator, more-bonus countdown.
  virtual void UpdatePanelsAndTimers();

  // --- Helpers --------------------------------------------------------------------------------
  UserData* profile() const { return userData.get(); }
  int32_t betIndex() const;
  float betPerLine() const;
  // Replaces a stored bet index outside this machine's bet table with the lowest bet (logged).
  void CheckStoredBet();
  int32_t lineTotal() const { return static_cast<int32_t>(linesInfo.lineInfo.size()); }
  int32_t activeLines() const;
  int32_t stripLength(int32_t reel) const { return iconsPerReel + reel * iconsPerReelDifference; }
  // The face cells a payline crosses (its rows when the cells were never computed).
  std::array<int32_t, 3> LineCells(const LineInfo& line) const;
  // Cell values x_r of payline `a`: the face ID plus the reel's blank stop.
  void LineCellValues(int32_t a, float cells[3]) const;
  static void ShowSprite(GameObject* object, const Sprite& sprite);
  static void SetShown(const Ref<GameObject>& object, bool shown);

 private:
  // The declared fields, in three groups: data, values fixed at creation, run-time state.
  void InspectConfiguration(FieldVisitor& v);
  void InspectFixedValues(FieldVisitor& v);
  void InspectState(FieldVisitor& v);
  // Start-up steps.
  void SetFixedValues();
  void MakeProfileIfMissing();
  void StoreButtonPictures();
  void StoreProfileDisplays();
  void FindBonusSymbol();
  void ShowRateUs();
  // Strip building.
  void BuildStrip(int32_t reel, std::span<const int> frequencies);
  int32_t StripSymbol(int32_t reel, int32_t position, int32_t drawn) const;
  void AddWrapAroundSymbol(int32_t reel);
  // Spin steps.
  void PlaySpinSound();
  void StartReels();
  // Frame steps.
  void PointerInput();
  void PressAt(Vec2 position);
  void MoveReels();
  void BlinkWinningLines();
  void DrawLine(int32_t ID, bool fromRight);  // from the line's number box on that side
  void FreeSpinStep();
  void SpringBack();
  // Spin-end steps.
  void PlayLandingSounds(int32_t key);
  float CollectLineResults();
  void MarkWinningCells(const LineInfo& line);
  void AwardFreeSpins();
  void StartWinButtonBlink();
  void StartWinAnimations();
  // Bonus games, popups and panels.
  // The announcement, then the hand-over to `game`'s scene (a row of profile/bonus_games.h).
  Task LaunchExternalGame(const BonusGame& game);
  void LoadBonusScene(const BonusGame& game);
  void PlayBonusSound(size_t position);
  // Shared by the bonus files: how long the announcement holds before a bonus game starts, the
  // sound that opens the game (its position in audioInfo), the pause an interstitial ad is given,
  // and the picks of a pick bonus started by the bonus-spin offer or the free bonus.
  static constexpr float kAnnouncementSeconds = 3.1f;
  static constexpr size_t kSecondBonusSound = 4;
  static constexpr float kInterstitialWait = 0.3f;
  static constexpr int32_t kBonusPicks = 3;
  // Counts a finished bonus game towards the interstitial ad and shows the ad when it is due;
  // whether it was shown.
  bool InterstitialAfterBonus(UserData& user);
  // The bonus announcement: its sound and the "ShowBonusWord" animation; after a win of the same
  // spin they wait for the win's moment and the word plays faster, ending in the same time.
  void AnnounceBonus();
  Task AnnounceAfterWin(float lead);
  // Plays the word's animation, sped up to end within `within` seconds when that is shorter (0: as is).
  void PlayBonusWord(float within);
  void DrawPrizeLabels(Gui& gui);
  // The chest's entry is picked: its highlight shows and its prize label stands out.
  void MarkPicked(GameObject& chest);
  // The total won on the chest screen, shown while every prize is revealed.
  void ShowBonusTotal(bool shown);
  Task CountBonusTotal(float total);
  // Draws `text` in `outColor` one pixel off on each side, then in the current colour.
  static void DrawOutline(Gui& gui, Rect position, const std::string& text, Color outColor, const GuiStyle& style);
  void DrawDoubleWinPopup(Gui& gui);
  void DrawBoostPopup(Gui& gui);
  void DrawOutOfMoneyPopup(Gui& gui);
  // A spin refused for a balance short of its cost (with 10 coins or more) shows a hint.
  bool BalanceShortFor(float cost) const;
  void ShowShortBalanceHint();
  void CountDownShortBalanceHint();
  void DrawShortBalanceHint(Gui& gui);
  bool Connected();
  void BackKey();
  void CountDownMoreBonus();
  void ChimeWhenAPopupOpens();
  void rateuson();
  void rateusoff();

  bool popupShown_ = false;               // a popup or panel showed last frame
  float bonusWordLead_ = 0;               // seconds the spin's win holds before the bonus word
  std::optional<ForcedFace> forcedFace_;  // taken by the spin for its rebuild
  std::vector<int> frequencies_;          // scratch: symbol frequencies for the draw
  std::vector<std::array<int32_t, 3>> lineCells_;  // scratch: the evaluation's payline cells
  FaceResult faceResult_;
};

}  // namespace sv
