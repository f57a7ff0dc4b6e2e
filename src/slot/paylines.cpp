// The paylines: the face cell anchors taken from the resting reels, each line's cells, its
// drawing through the cell centres (from its number box on the left or on the right), the choice
// of active lines, the blink of the winning lines (with the coin shower) after a big win, and the
// line template generator.
#include <string>

#include "slot/payline_drawing.h"
#include "slot/ridod_ezora.h"

namespace sv {

namespace {
constexpr int32_t kSegments = 3;  // one per reel
// A line from the right keeps the end point its scene gives its own segment.
constexpr PaylineEnds kLineEnds{.leftBox = {0.5f, 0, -0.5f},
                                .rightBox = {-0.5f, 0, -0.5f},
                                .reach = {RidodEzora::kLineReach, 0, 0},
                                .joinRightBox = false};

LineRenderer* DrawingOf(GameObject* object) { return object ? object->GetComponent<LineRenderer>() : nullptr; }
}  // namespace

std::array<int32_t, 3> RidodEzora::LineCells(const LineInfo& line) const {
  if (line.lineNumbers.size() >= 3) return {line.lineNumbers[0], line.lineNumbers[1], line.lineNumbers[2]};
  return {static_cast<int32_t>(line.LineNumbers.firstReel), static_cast<int32_t>(line.LineNumbers.secondReel) + 3,
          static_cast<int32_t>(line.LineNumbers.thirdReel) + 6};
}

void RidodEzora::GenerateLineInfo() {
  linePositions.resize(15);
  for (int32_t r = 0; r < 3 && r < static_cast<int32_t>(reelInfo.size()); ++r) {
    const auto& strip = reelInfo[r].slotOrder;
    const int32_t n = static_cast<int32_t>(strip.size());
    for (int32_t k = 0; k < 3 && n - 1 - k >= 0; ++k) {
      const SlotInfo& slot = strip[n - 1 - k];
      if (!slot.sprite) continue;
      // A reel that rests blank-stopped at set-up sits a half row low; the anchors are the rows'
      // centres all the same, or the lines would miss the symbols for the whole session.
      const float blank = r < static_cast<int32_t>(blankReel.size()) ? blankReel[r] : 0.0f;
      const float blankDrop = 2 * blank * blankOffset;
      linePositions[3 * r + k] = slot.sprite->position() + Vec3{0.5f * slot.size.x, blankDrop, -0.5f};
    }
  }
  for (int32_t i = 0; i < lineTotal(); ++i) {
    LineInfo& line = linesInfo.lineInfo[i];
    if (!line.lineParent) continue;
    line.lineParent->SetActive(false);
    if (LineRenderer* drawing = DrawingOf(line.lineParent.get())) drawing->material->color = line.thisColor;
    line.lineNumbers = {static_cast<int32_t>(line.LineNumbers.firstReel),
                        static_cast<int32_t>(line.LineNumbers.secondReel) + 3,
                        static_cast<int32_t>(line.LineNumbers.thirdReel) + 6};
    if (line.lineBoxPosition.x > 0) ReverseLineVisuals(i);
    else LineVisuals(i);
  }
}

void RidodEzora::LineVisuals(int32_t ID) { DrawLine(ID, false); }

void RidodEzora::ReverseLineVisuals(int32_t ID) { DrawLine(ID, true); }

void RidodEzora::DrawLine(int32_t ID, bool fromRight) {
  if (ID < 0 || ID >= lineTotal()) return;
  const LineInfo& line = linesInfo.lineInfo[ID];
  DrawPayline(line, LineCells(line), linePositions, linesInfo.lineWidth, kLineEnds, fromRight);
}

void RidodEzora::BlinkWinningLines() {
  if (UserData* user = profile(); user && coinShower) ShowCoinShowerWhileCounting(*coinShower, *user);
  sv::BlinkWinningLines(linesInfo, effectsTimer, engine().deltaTime());
}

void RidodEzora::IncreaseLines() {
  if (spinning || (profile() && profile()->inBonusGame)) return;
  lineCount = NextLineCount(lineCount, lineTotal());
  UpdateText();
  SetVisuals();
}

void RidodEzora::DecreaseLines() {
  if (spinning || (profile() && profile()->inBonusGame)) return;
  lineCount = PreviousLineCount(lineCount, lineTotal());
  UpdateText();
  SetVisuals();
}

void RidodEzora::SetVisuals() {
  displayWinningEffects = false;
  ShowFirstLines(linesInfo, lineCount);
}

void RidodEzora::CreateLine() { generatingLine = true; }

// A hidden "NewLine" under "LineManager", shaped as a line drawing: its own line renderer and
// one "Segment <i>" child with a line renderer per reel.
void RidodEzora::GenerateNewLine() {
  if (!lines) lines = engine().CreateObject("LineManager").ref();
  GameObject& line = engine().CreateObject("NewLine");
  line.AddComponent<LineRenderer>();
  for (int32_t i = 0; i < kSegments; ++i) {
    GameObject& segment = engine().CreateObject("Segment " + std::to_string(i));
    segment.AddComponent<LineRenderer>();
    segment.SetParent(&line);
  }
  line.SetParent(lines.get());
  line.SetActive(false);
  generatingLine = false;
}

}  // namespace sv
