#pragma once
// WinPresenter: how a win and a level-up look and sound on the main slot (on "SlotCamera"). The
// machine decides what was won; this shows it: a jingle that grows with the win, the amount
// rising over the reels for wins below the big-win mark, the big-win banner counting the amount
// up, a pulsing glow on every winning cell, the level-up banner with its sound, and the chime of a
// popup opening.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/rendering.h"
#include "profile/audio_info.h"

namespace sv {

class WinPresenter : public Component {
  SV_COMPONENT(WinPresenter)
 public:
  // How big a win is, measured in coins per line of bet.
  enum class WinSize { small, medium, big };

  // --- Scene configuration --------------------------------------------------------------------
  Ref<AudioSource> winAudio;        // plays the win jingles and the level-up sound
  std::vector<AudioInfo> winSounds;  // 0: small, 1: medium, 2: big
  AudioInfo levelUpSound;
  AudioInfo popupOpenSound;
  float mediumWin = 10;  // a win of this many times the line bet or more is medium
  Ref<GameObject> winRise;       // sprite + text + animation "WinRise": the amount over the reels
  Ref<TextMesh> winRiseText;
  Ref<TextMesh> bigWinText;      // the amount on the big-win banner
  float bigWinCountSeconds = 1.6f;
  Ref<GameObject> levelUpBanner;  // animation "LevelUp"
  Ref<TextMesh> levelUpText;
  Sprite cellGlow;               // laid over each winning cell
  float cellGlowSeconds = 2.4f;

  // --- Run-time state -------------------------------------------------------------------------
  float shownBigWin = 0;  // the amount the big-win banner shows now
  int32_t wins = 0;       // wins presented since the scene started

  void Inspect(FieldVisitor& v) override;

  // Presents a win of `amount` coins; `big` when the machine calls it a big win.
  void PresentWin(float amount, float lineBet, bool big);
  // A pulsing glow over `cell` (a strip position's object) that goes with it when it is destroyed.
  void GlowCell(GameObject& cell);
  // The level-up banner showing `level` and its sound.
  void PresentLevelUp(int32_t level);
  // The chime of a popup or panel coming up.
  void PresentPopup() { PlayJingle(popupOpenSound); }
  // Hides the amount and the glows when the reels start again.
  void Clear();

  static WinSize SizeOf(float amount, float lineBet, bool big, float mediumWin);

 private:
  Task RiseAmount(float amount);
  Task CountUpBigWin(float amount);
  Task PulseGlow(Ref<GameObject> glow);
  Task ShowLevelUp();
  void PlayJingle(const AudioInfo& sound);

  std::vector<Ref<GameObject>> glows_;
  int32_t levelUps_ = 0;
};

}  // namespace sv
