#pragma once
// WinPresenter: how a win and a level-up look and sound on the main slot (on "SlotCamera"). The
// machine decides what was won; this shows it by its tier (slot/win_tier.h): a jingle of the
// tier, the amount rising over the reels below the big-win mark, and above it the banner of the
// tier (BIG, MEGA, EPIC) counting the amount up, with the WIN display counting in step and a coin
// shower as dense as the tier; a pulsing glow on every winning cell; the level-up banner with
// what the new level opens and its sound (slot/level_up_banner.cpp); a picked chest's prize rising
// out of it (slot/prize_rise.cpp); and the chime of a popup opening.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/rendering.h"
#include "profile/audio_info.h"
#include "slot/win_tier.h"

namespace sv {

// The look of one banner tier.
struct WinBannerLook {
  Sprite banner;            // the banner's picture ("BIG WIN", "MEGA WIN", "EPIC WIN")
  float countSeconds = 1.5f;  // how long its amount takes to count up
  float coinRate = 30;      // coins per second of the shower while the balance counts
  void Inspect(FieldVisitor& v);
};

// A machine the lobby opens at a level, named on the level-up banner.
struct LevelUnlock {
  int32_t level = 0;
  std::string title;  // e.g. "DROPVERER"
  Sprite icon;        // its lobby picture
  void Inspect(FieldVisitor& v);
};

class WinPresenter : public Component {
  SV_COMPONENT(WinPresenter)
 public:
  // --- Scene configuration --------------------------------------------------------------------
  Ref<AudioSource> winAudio;         // plays the win jingles and the level-up sound
  std::vector<AudioInfo> winSounds;  // by tier: 0 small, 1 nice, 2 big, 3 mega, 4 epic
  AudioInfo levelUpSound;
  AudioInfo popupOpenSound;
  float niceWin = 3;   // total bets from which a win below the banner is "nice"
  float megaWin = 25;  // total bets from which a banner win is MEGA
  float epicWin = 50;  // ... and EPIC
  std::vector<WinBannerLook> bannerLooks;  // 0 BIG, 1 MEGA, 2 EPIC
  Ref<SpriteRenderer> banner;        // the big-win banner's picture (the machine shows and hides it)
  Ref<ParticleEmitter> coinShower;   // its rate is set by the tier
  Ref<TextMesh> totalWinText;        // the WIN display, counted in step with the banner
  Ref<GameObject> winRise;           // sprite + text + animation "WinRise": the amount over the reels
  Ref<TextMesh> winRiseText;
  Ref<TextMesh> bigWinText;          // the amount on the big-win banner
  Ref<GameObject> levelUpBanner;     // animation "LevelUp"
  Ref<TextMesh> levelUpText;         // "LEVEL N"
  Ref<TextMesh> levelUpReward;       // what the level opens, or where the next level lies
  Ref<SpriteRenderer> levelUpIcon;   // the opened machine's picture (hidden when none)
  Ref<GameObject> levelUpBurst;      // animation "Burst": rays behind the banner
  Ref<ParticleEmitter> levelUpStars; // a short burst of stars
  std::vector<LevelUnlock> unlocks;  // the lobby's machines by level
  Ref<GameObject> prizeRise;         // a picked chest's prize rising out of it, moved to the chest
  Ref<TextMesh> prizeRiseText;       // its amount, on a child with the animation "PrizeRise"
  Sprite cellGlow;                   // laid over each winning cell
  float cellGlowSeconds = 2.4f;

  // --- Run-time state -------------------------------------------------------------------------
  float shownBigWin = 0;  // the amount the big-win banner shows now
  int32_t wins = 0;       // wins presented since the scene started
  int32_t lastTier = 0;   // WinTier of the last win presented

  void Inspect(FieldVisitor& v) override;

  WinTierMarks marks() const { return {.nice = niceWin, .mega = megaWin, .epic = epicWin}; }
  // Presents a win of `amount` coins at `lineBet` on `lines` lines. When a bonus word follows
  // (`leadSeconds` > 0) the banner's count-up ends within that lead.
  void PresentWin(float amount, float lineBet, int32_t lines, float leadSeconds = 0);
  // What the WIN display shows for `totalPayout` now: the banner's count while it counts.
  float CountedWin(float totalPayout) const;
  // How long a win of this size holds the screen before a bonus word may follow it (0: no win).
  float LeadBeforeBonus(float amount, float lineBet, int32_t lines) const;
  // Makes way for the bonus word: the riser goes and the jingle stops.
  void YieldToBonus();
  // A pulsing glow over `cell` (a strip position's object) that goes with it when it is destroyed.
  void GlowCell(GameObject& cell);
  // The level-up banner showing `level`, what it opens, its burst and its sound. `nextAt` is the
  // experience the next level needs.
  void PresentLevelUp(int32_t level, float nextAt);
  // A picked chest's prize, large, rising out of the chest at `chest` (world position) to where
  // its label stays; a newer pick takes the riser over.
  void RisePrize(Vec3 chest, float prize);
  // The chime of a popup or panel coming up.
  void PresentPopup() { PlayJingle(popupOpenSound); }
  // Hides the amount and the glows when the reels start again.
  void Clear();

 private:
  Task RiseAmount(float amount);
  Task RiseFromChest();
  Task CountUpBigWin(float amount, float seconds);
  Task PulseGlow(Ref<GameObject> glow);
  Task ShowLevelUp();
  Task BurstStars();
  void PlayJingle(const AudioInfo& sound);
  void DressBanner(WinTier tier);
  void ShowCount(float amount);
  void ShowReward(int32_t level, float nextAt);
  void InspectLevelUp(FieldVisitor& v);
  void InspectPrizeRise(FieldVisitor& v);

  std::vector<Ref<GameObject>> glows_;
  int32_t levelUps_ = 0;
  int32_t prizes_ = 0;
  bool counting_ = false;
};

}  // namespace sv
