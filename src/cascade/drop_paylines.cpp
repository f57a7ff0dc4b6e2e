// The paylines: anchors at the grid cells' centres, each line's five cells, its drawing from its
// number box on the left or on the right, the choice of active lines, and the blink of the
// winning lines with the coin shower while the balance counts up.
#include "cascade/drop_verer.h"

namespace sv {

namespace {
constexpr float kBlinkPeriod = 1;
constexpr float kBlinkVisible = 0.75f;
constexpr float kLineDepth = -0.5f;

LineRenderer* DrawingOf(const Ref<GameObject>& object) { return object ? object->GetComponent<LineRenderer>() : nullptr; }
LineRenderer* DrawingOf(GameObject* object) { return object ? object->GetComponent<LineRenderer>() : nullptr; }

void SetPolyline(LineRenderer& line, Vec3 from, Vec3 to, float width) {
  line.startWidth = width;
  line.endWidth = width;
  line.SetPosition(0, from);
  line.SetPosition(1, to);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void DropVerer::GenerateLineInfo() {
  linePositions.assign(kGridCells, Vec3{});
  for (int32_t i = 0; i < kGridCells && i < static_cast<int32_t>(elbowPositions.size()); ++i)
    linePositions[i] = {elbowPositions[i].x, elbowPositions[i].y, kLineDepth};
  for (int32_t i = 0; i < lineTotal(); ++i) {
    LineInfo& line = linesInfo.lineInfo[i];
    const LineNumbersInfo& rows = line.LineNumbers;
    line.lineNumbers = {static_cast<int32_t>(rows.firstReel), static_cast<int32_t>(rows.secondReel) + 3,
                        static_cast<int32_t>(rows.thirdReel) + 6, static_cast<int32_t>(rows.forthReel) + 9,
                        static_cast<int32_t>(rows.fifthReel) + 12};
    if (!line.lineParent) continue;
    line.lineParent->SetActive(false);
    if (LineRenderer* drawing = DrawingOf(line.lineParent)) {
      drawing->material = MakeMaterial();
      drawing->material->color = line.thisColor;
    }
    if (line.lineBoxPosition.x > 0) ReverseLineVisuals(i);
    else LineVisuals(i);
  }
}

void DropVerer::LineVisuals(int32_t ID) {
  if (ID < 0 || ID >= lineTotal()) return;
  const LineInfo& line = linesInfo.lineInfo[ID];
  LineRenderer* own = DrawingOf(line.lineParent);
  if (!own || line.lineNumbers.size() < kGridColumns) return;
  const auto& cells = line.lineNumbers;
  const float width = linesInfo.lineWidth;
  SetPolyline(*own, line.lineBoxPosition + Vec3{0.5f, 0, -0.5f}, linePositions[cells[0]], width);
  LineRenderer* previous = own;
  const auto& children = line.lineParent->children();
  for (int32_t i = 0; i < kGridColumns && i < static_cast<int32_t>(children.size()); ++i) {
    LineRenderer* segment = DrawingOf(children[i]);
    if (!segment) continue;
    segment->material = previous->material;
    const Vec3 to = i + 1 < kGridColumns ? linePositions[cells[i + 1]] : linePositions[cells[4]] + Vec3{5, 0, -0.5f};
    SetPolyline(*segment, linePositions[cells[i]], to, width);
    previous = segment;
  }
}

void DropVerer::ReverseLineVisuals(int32_t ID) {
  if (ID < 0 || ID >= lineTotal()) return;
  const LineInfo& line = linesInfo.lineInfo[ID];
  LineRenderer* own = DrawingOf(line.lineParent);
  if (!own || line.lineNumbers.size() < kGridColumns) return;
  const auto& cells = line.lineNumbers;
  const float width = linesInfo.lineWidth;
  SetPolyline(*own, line.lineBoxPosition + Vec3{-0.5f, 0, 0.5f}, linePositions[cells[4]], width);
  LineRenderer* previous = own;
  const auto& children = line.lineParent->children();
  for (int32_t c = kGridColumns - 1; c >= 0; --c) {
    if (c >= static_cast<int32_t>(children.size())) continue;
    LineRenderer* segment = DrawingOf(children[c]);
    if (!segment) continue;
    segment->material = previous->material;
    const Vec3 to = c > 0 ? linePositions[cells[c - 1]] : linePositions[cells[0]] - Vec3{5, 0, -0.5f};
    SetPolyline(*segment, linePositions[cells[c]], to, width);
    previous = segment;
  }
}

void DropVerer::SetVisuals() {
  displayWinningEffects = false;
  for (int32_t i = 0; i < lineTotal(); ++i) SetShown(linesInfo.lineInfo[i].lineParent, i < lineCount);
}

void DropVerer::DisableAllVisuals() {
  displayWinningEffects = false;
  for (LineInfo& line : linesInfo.lineInfo) SetShown(line.lineParent, false);
  if (coinShower) coinShower->emitting = false;
}

void DropVerer::BlinkWinningLines() {
  if (UserData* user = profile(); user && coinShower) coinShower->emitting = user->fluxCoins != user->coins;
  effectsTimer += engine().deltaTime();
  for (LineInfo& line : linesInfo.lineInfo) {
    if (!line.winner) continue;
    if (effectsTimer < kBlinkVisible) SetShown(line.lineParent, true);
    if (effectsTimer > kBlinkVisible) SetShown(line.lineParent, false);
  }
  if (effectsTimer >= kBlinkPeriod) effectsTimer = 0;
}

}  // namespace sv
