/*
 * Draws paylines through the cell anchors and sets which of them are shown. DrawPayline sets the
 * points and widths of a line's renderers, while ShowFirstLines and BlinkWinningLines only switch
 * the line objects on and off. The blink's clock belongs to the caller, who must pass the same
 * timer every frame.
 */
#include "slot/payline_drawing.h"

#include "platform/game_object.h"
#include "platform/rendering.h"
#include "profile/user_data.h"

namespace sv {

namespace {

LineRenderer* DrawingOf(GameObject* object) { return object ? object->GetComponent<LineRenderer>() : nullptr; }

void SetWidth(LineRenderer& line, float width) {
  line.startWidth = width;
  line.endWidth = width;
}

void SetPolyline(LineRenderer& line, Vec3 from, Vec3 to, float width) {
  SetWidth(line, width);
  line.SetPosition(0, from);
  line.SetPosition(1, to);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void DrawPayline(const LineInfo& line, std::span<const int32_t> cells, const std::vector<Vec3>& anchors, float width,
                 const PaylineEnds& ends, bool fromRight) {
  // Null when the line has no parent object or that object has no renderer; returning then lets
  // lineParent be dereferenced below.
  LineRenderer* own = DrawingOf(line.lineParent.get());
  if (!own || cells.empty()) return;
  const auto count = static_cast<int32_t>(cells.size());
  const Vec3 first = anchors[cells[0]];
  const Vec3 last = anchors[cells[count - 1]];
  if (!fromRight) {
    SetPolyline(*own, line.lineBoxPosition + ends.leftBox, first, width);
  } else if (ends.joinRightBox) {
    SetPolyline(*own, line.lineBoxPosition + ends.rightBox, last, width);
  } else {
    // Only the box end is set here; point 1 stays as it was.
    SetWidth(*own, width);
    own->SetPosition(0, line.lineBoxPosition + ends.rightBox);
  }
  const auto& children = line.lineParent->children();
  for (int32_t k = 0; k < count; ++k) {
    // Three cells from the right give c = 2, 1, 0; child c belongs to cell c in both directions.
    const int32_t c = fromRight ? count - 1 - k : k;  // the cells in drawing order, away from the box
    if (c >= static_cast<int32_t>(children.size())) continue;
    LineRenderer* segment = DrawingOf(children[c]);
    if (!segment) continue;
    segment->material = own->material;
    Vec3 to;
    if (fromRight) to = c > 0 ? anchors[cells[c - 1]] : first - ends.reach;
    else to = c + 1 < count ? anchors[cells[c + 1]] : last + ends.reach;
    SetPolyline(*segment, anchors[cells[c]], to, width);
  }
}

void ShowFirstLines(const LinesInfo& lines, int32_t count) {
  for (size_t i = 0; i < lines.lineInfo.size(); ++i)
    SetShown(lines.lineInfo[i].lineParent, static_cast<int32_t>(i) < count);
}

void BlinkWinningLines(const LinesInfo& lines, float& timer, float deltaTime) {
  timer += deltaTime;
  for (const LineInfo& line : lines.lineInfo) {
    if (!line.winner) continue;
    // At exactly kLineBlinkVisible neither test holds, and the line keeps its state.
    if (timer < kLineBlinkVisible) SetShown(line.lineParent, true);
    if (timer > kLineBlinkVisible) SetShown(line.lineParent, false);
  }
  // The excess is dropped: 0.99 + 0.03 gives 1.02, and the next period starts at 0, not 0.02.
  if (timer >= kLineBlinkPeriod) timer = 0;
}

void ShowCoinShowerWhileCounting(ParticleEmitter& shower, const UserData& user) {
  shower.emitting = user.fluxCoins != user.coins;
}

}  // namespace sv
