// The paylines: anchors at the grid cells' centres, each line's five cells, its drawing from its
// number box on the left or on the right, the choice of active lines, and the blink of the
// winning lines with the coin shower while the balance counts up.
#include <span>

#include "cascade/drop_verer.h"
#include "slot/payline_drawing.h"

namespace sv {

namespace {
constexpr float kLineDepth = -0.5f;
constexpr PaylineEnds kLineEnds{.leftBox = {0.5f, 0, -0.5f}, .rightBox = {-0.5f, 0, 0.5f}, .reach = {5, 0, -0.5f}};

LineRenderer* DrawingOf(const Ref<GameObject>& object) { return object ? object->GetComponent<LineRenderer>() : nullptr; }

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

// Must run before any line is drawn or evaluated, since it fills both the anchors and the cell
// indices. Cells without an elbow position keep their anchor at the origin.
void DropVerer::GenerateLineInfo() {
  linePositions.assign(kGridCells, Vec3{});
  for (int32_t i = 0; i < kGridCells && i < static_cast<int32_t>(elbowPositions.size()); ++i)
    linePositions[i] = {elbowPositions[i].x, elbowPositions[i].y, kLineDepth};
  for (int32_t i = 0; i < lineTotal(); ++i) {
    LineInfo& line = linesInfo.lineInfo[i];
    const LineNumbersInfo& rows = line.LineNumbers;
    // Cell index is row plus 3 times the column, so a line along row 1 becomes 1, 4, 7, 10, 13.
    // CalculatePayout takes the same offsets off again.
    line.lineNumbers = {static_cast<int32_t>(rows.firstReel), static_cast<int32_t>(rows.secondReel) + 3,
                        static_cast<int32_t>(rows.thirdReel) + 6, static_cast<int32_t>(rows.forthReel) + 9,
                        static_cast<int32_t>(rows.fifthReel) + 12};
    // The cells are filled before this test, so a line without a drawing object can still win.
    if (!line.lineParent) continue;
    line.lineParent->SetActive(false);
    if (LineRenderer* drawing = DrawingOf(line.lineParent)) {
      drawing->material = MakeMaterial();
      drawing->material->color = line.thisColor;
    }
    // A number box at positive x stands on the right, so its line is drawn from that side.
    if (line.lineBoxPosition.x > 0) ReverseLineVisuals(i);
    else LineVisuals(i);
  }
}

void DropVerer::LineVisuals(int32_t ID) { DrawLine(ID, false); }

void DropVerer::ReverseLineVisuals(int32_t ID) { DrawLine(ID, true); }

void DropVerer::DrawLine(int32_t ID, bool fromRight) {
  if (ID < 0 || ID >= lineTotal()) return;
  const LineInfo& line = linesInfo.lineInfo[ID];
  if (line.lineNumbers.size() < kGridColumns) return;
  const std::span<const int32_t> cells(line.lineNumbers.data(), kGridColumns);
  DrawPayline(line, cells, linePositions, linesInfo.lineWidth, kLineEnds, fromRight);
}

void DropVerer::SetVisuals() {
  displayWinningEffects = false;
  ShowFirstLines(linesInfo, lineCount);
}

// The coin shower has to be stopped here, because BlinkWinningLines, which otherwise controls it,
// no longer runs once the flag is down.
void DropVerer::DisableAllVisuals() {
  displayWinningEffects = false;
  for (LineInfo& line : linesInfo.lineInfo) SetShown(line.lineParent, false);
  if (coinShower) coinShower->emitting = false;
}

void DropVerer::BlinkWinningLines() {
  if (UserData* user = profile(); user && coinShower) ShowCoinShowerWhileCounting(*coinShower, *user);
  // The sv:: is required: inside the class the plain name finds this member function and hides the
  // free one.
  sv::BlinkWinningLines(linesInfo, effectsTimer, engine().deltaTime());
}

}  // namespace sv
