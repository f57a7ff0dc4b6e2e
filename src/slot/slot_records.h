#pragma once
// The configuration records of the three-reel slot machine: symbols, reels and strip positions,
// paylines, buttons, numeric displays, the pick bonus and its chests. Plain data; the slot
// machine reads and writes them directly. A symbol's ID is its position in the symbol list.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/geometry.h"
#include "platform/ref.h"
#include "platform/rendering.h"

namespace sv {

// Reading direction of the win animation's winning cells.
enum class PayoutOrder : int32_t { fromLeft = 0, fromRight = 1 };
SV_ENUM_NAMES(PayoutOrder, "fromLeft", "fromRight")

// One symbol.
struct IconInfo {
  enum class IconType : int32_t { Normal = 0, Bonus = 1, Scatter = 2, Wild = 3 };
  // Drawing weight: a drawn candidate is accepted with probability 1 / (value + 1).
  enum class Frequency : int32_t { MostCommon = 0, Common = 1, LessCommon = 2, Rare = 3 };

  std::string Name;                    // label only
  Sprite sprite;                       // still picture on the strip
  std::vector<Sprite> spriteAnimation; // win animation frames; empty: never animates
  float animatedFramesPerSecond = 0;   // seconds between two animation frames
  IconType iconType = IconType::Normal;
  Frequency frequency = Frequency::MostCommon;
  // Pays for 2, 3, 4 and 5 matching symbols on a line, per coin of bet per line (the cascading
  // machine's pays; the three-reel machine has a fixed paytable).
  float xTwo = 0, xThree = 0, xFour = 0, xFive = 0;
  void Inspect(FieldVisitor& v);
};
SV_ENUM_NAMES(IconInfo::IconType, "Normal", "Bonus", "Scatter", "Wild")
SV_ENUM_NAMES(IconInfo::Frequency, "MostCommon", "Common", "LessCommon", "Rare")

// One strip position.
struct SlotInfo {
  int32_t ID = 0;               // symbol shown here
  Ref<GameObject> sprite;       // "Slot <p>", child of the reel's container
  Vec2 size;                    // width and height of the shown picture, world units
  bool canAnimate = false;      // belongs to a winning line until its animation has played
  bool animating = false;       // the win animation is playing (cascading machine)
  bool collided = false;        // the symbol has landed (cascading machine)
};

// One reel, rebuilt with every strip.
struct ReelInfo {
  Ref<GameObject> reel;             // "Reel <i>", child of the slot machine's object
  std::vector<SlotInfo> slotOrder;  // the strip, index 0 lowest
  bool spinning = false;            // moving down towards the overshoot point
  float targetPosition = 0;         // container height at rest
  float blur = 0;                   // motion blur of its symbols, eased out after the stop
};

// The row a payline crosses on each reel (only the first three reels exist).
struct LineNumbersInfo {
  enum class slot : int32_t { Top = 0, Middle = 1, Bottom = 2 };
  slot firstReel = slot::Top;
  slot secondReel = slot::Top;
  slot thirdReel = slot::Top;
  slot forthReel = slot::Top;
  slot fifthReel = slot::Top;
  void Inspect(FieldVisitor& v);
};
SV_ENUM_NAMES(LineNumbersInfo::slot, "Top", "Middle", "Bottom")

// One payline.
struct LineInfo {
  LineNumbersInfo LineNumbers;
  Vec3 lineBoxPosition;           // number box; x > 0: box on the right, drawn from the right
  Ref<GameObject> lineParent;     // the line drawing: a line renderer plus one child per reel
  Color thisColor;
  float winningValue = 0;         // coins won in the last evaluation
  bool winner = false;
  std::vector<int32_t> lineNumbers;     // face cell per reel: 3 x reel + row
  std::vector<int32_t> winningIconIDs;  // row per reel whose symbol animates; 4: none
  void Inspect(FieldVisitor& v);
};

struct LinesInfo {
  float lineWidth = 0;
  std::vector<LineInfo> lineInfo;  // line k is element k - 1
  void Inspect(FieldVisitor& v);
};

// One button: its object is pressed by a ray from the slot camera.
struct ButtonInfo {
  enum class FunctionType : int32_t {
    Spin = 0,
    DecreaseLines = 1,
    IncreaseLines = 2,
    DecreaseBet = 3,
    IncreaseBet = 4,
    PayTable = 5,
    MaxBet = 6,
    Settings = 7,
    Lobby = 8,
    Boost = 9,
    CollectBonus = 10,
  };
  Ref<GameObject> sprite;  // sprite renderer and collider; may be empty (then skipped)
  Sprite buttonUp;         // released picture, taken from the object at set-up
  Sprite buttonDown;       // pressed picture
  FunctionType functionType = FunctionType::Spin;
  void Inspect(FieldVisitor& v);
};
SV_ENUM_NAMES(ButtonInfo::FunctionType, "Spin", "DecreaseLines", "IncreaseLines", "DecreaseBet", "IncreaseBet",
              "PayTable", "MaxBet", "Settings", "Lobby", "Boost", "CollectBonus")

// One numeric display.
struct DisplayInfo {
  enum class FunctionType : int32_t { LineCount = 0, BetAmount = 1, TotalBet = 2, TotalWin = 3 };
  Ref<TextMesh> textObject;
  FunctionType functionType = FunctionType::LineCount;
  void Inspect(FieldVisitor& v);
};
SV_ENUM_NAMES(DisplayInfo::FunctionType, "LineCount", "BetAmount", "TotalBet", "TotalWin")

// One chest of the pick bonus.
struct BonusItemInfo {
  Ref<GameObject> object;  // sprite renderer, collider, tag "Item", BonusObjectValue
  Ref<GameObject> highlight;  // shown behind the chest once it is picked
  float valueOpacity = 0;  // opacity of the chest's prize label
  bool picked = false;
  void Inspect(FieldVisitor& v);
};

// The pick bonus.
struct BonusInfo {
  Ref<GameObject> bonusText;        // animation "ShowBonusWord"
  Ref<GameObject> bonusBackground;  // animations "BonusStart", "BonusEnd"; audio source for the music
  Ref<GameObject> bonusInfoParent;  // the chest screen's group
  Ref<TextMesh> bonusAmountText;    // picks left
  Ref<Camera> bonusCamera;
  std::vector<BonusItemInfo> bonusItemInfo;
  std::vector<float> winningAmounts;  // prize factors, one per chest
  std::vector<Ref<SpriteRenderer>> fadeObjects;
  Ref<GameObject> bonusTotalObject;  // the total won, shown while every prize is revealed
  Ref<TextMesh> bonusTotalText;
  void Inspect(FieldVisitor& v);
};

// The chests' prize factors, declared with their limits for the scene's bonus and the machine file's.
void DeclareWinningAmounts(FieldVisitor& v, std::vector<float>& winningAmounts);

// The store and privacy links ("settings" in the scene data).
struct StoreLinks {
  std::string applicationId = "com.starvault.slots";  // the store's identifier of the game
  std::string webStorePage = "https://play.google.com/store/apps/details?id=";  // followed by the identifier
  std::string privacyPolicyUrl = "https://starvault.games/privacy";
  void Inspect(FieldVisitor& v);
};

// A chest's prize for the current bonus.
class BonusObjectValue final : public Component {
  SV_COMPONENT(BonusObjectValue)
 public:
  float Value = 0;
  bool displayValue = false;
  void Inspect(FieldVisitor& v) override;
};

// A pay entry of the cascading slot machine.
struct PayoutInfo {
  int32_t amount = 0;
  int32_t ID = 0;
};

}  // namespace sv
