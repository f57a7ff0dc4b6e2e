#pragma once
// The horse race. The player picks one of six runners with a button and the race starts at once;
// runners are placed as they cross the finish line (several in one frame in array order), the
// player's stake is multiplied by its horse's place and written into BetScore, and the result
// panel with the places is shown 3 s after the second-to-last runner is placed. The GUI pass
// draws the progress strip across the top of the screen, each marker under a numbered badge; `Back` returns to "Reelhaven".
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/gui_style.h"
#include "platform/rendering.h"
#include "profile/bonus_holders.h"

namespace sv {

class CameraFollowHorse;
class Horse;
class ProgressStrip;

struct HorseInfo {
  Ref<Horse> HorseScripts;
  void Inspect(FieldVisitor& v);
};

// How the progress strip and its markers are drawn: a picture stretched over the box, a fill and
// a border.
struct MinimapStyle {
  Texture texture;
  Color color{1, 1, 1, 1};
  Color borderColor{0, 0, 0, 0};
  float borderWidth = 0;
  float cornerRadius = 0;
  GuiStyle Style() const;
  void Inspect(FieldVisitor& v);
};

// The stake of the race: the card gamble's bet, or 1000 from the slot machine.
struct RaceStake {
  float PlayerCredits = 0;
};

class Game final : public Component {
  SV_COMPONENT(Game)
 public:
  static constexpr float kSlotStake = 1000;
  static constexpr size_t kResultLines = 7;

  float PlayerWins = 0;
  MinimapStyle MinimapItem;
  MinimapStyle MinimapBox;
  Ref<AudioSource> StartRaceAudio;
  Ref<AudioSource> HorsesNoiseAudio;
  Ref<AudioSource> EndRaceAudio;
  std::vector<HorseInfo> HorsesInfo;  // in button order
  Ref<GameObject> ButtonHorseOff;      // the panel of horse buttons
  Ref<GameObject> TextOn;              // shown while runners finish
  Ref<GameObject> Horse;               // the runners, shown at the start
  Ref<GameObject> youWinText;          // the result panel
  Ref<GameObject> buttoncollect;
  std::vector<Ref<TextMesh>> FinishText;  // places 1..6, then the winnings (7 lines)
  Ref<CameraFollowHorse> CameraFollowerScript;
  bool IsStarted = false;
  Ref<sv::Horse> playerHorse;
  int32_t tmp = 1;                     // the next place to hand out
  BetScore betScore;
  float native_width = 480, native_height = 800;

  // The stake is process-wide, like the holders.
  static float& PlayerCredits(Engine& e);

  Task OnFirstActivation() override;
  void OnFrame() override;
  void OnGui(Gui& gui) override;

  void ButtonHorseBlue() { StartRace(0); }
  void ButtonHorseCyan() { StartRace(1); }
  void ButtonHorseGreen() { StartRace(2); }
  void ButtonHorsePink() { StartRace(3); }
  void ButtonHorseRed() { StartRace(4); }
  void ButtonHorseYellow() { StartRace(5); }
  // Runs the operation a button names; false for an unknown name.
  bool RunButton(const std::string& operation);
  void StartRace(int i);
  int32_t CheckMiltiplier(int32_t place) const;
  static std::string getOrdinalSuffix(int32_t num);
  // Writes the result lines; the one started by the second-to-last finisher shows the panel.
  Task endtext();
  void Back();

  void Inspect(FieldVisitor& v) override;

 private:
  void PlaceFinishers();
  void PayPlayer(sv::Horse& horse);
  void WriteResultLine(sv::Horse& horse);
  // The runner's number on a badge in its colour over its marker; the player's with a gold rim.
  void DrawBadge(Gui& gui, const ProgressStrip& strip, size_t index, const sv::Horse& horse) const;
  TextMesh* ResultLine(size_t index) const;
};

}  // namespace sv
