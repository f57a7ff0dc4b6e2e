/*
 * Brings a stock's numbers into range in place, while missing shape names are only logged.
 */
#include "cards/card_stock.h"

#include <algorithm>

#include "platform/engine.h"

namespace sv {

void CardStock::Validate() { Validate(engine().log()); }

void CardStock::Validate(Log& log) {
  if (Smooth < 0) Smooth = 0;
  if (Size.x < MinSize) Size.x = MinSize;
  if (Size.y < MinSize) Size.y = MinSize;
  // Uses the size already raised to its minimum: a 2.5 by 3.5 card allows a corner of at most
  // 0.625.
  const float quarter = std::min(Size.x, Size.y) / 4;
  if (CornerSize > quarter) CornerSize = quarter;
  // Corners below a hundredth of the longer side, 0.035 for that card, turn rounding off.
  if (CornerSize < std::max(Size.x, Size.y) / 100) Smooth = 0;
  if (Paper.empty()) log.Error("Paper must be set to a valid shape from your atlas.");
  if (TwoSided && Back.empty()) log.Error("Back must be set to a valid shape from your atlas.");
}

void CardStock::Inspect(FieldVisitor& v) {
  v.Field("Smooth", Smooth);
  v.Field("Back", Back);
  v.Field("Paper", Paper);
  v.Field("Size", Size);
  v.Field("CornerSize", CornerSize);
  v.Field("Border", Border);
  v.Field("DefaultMaterial", DefaultMaterial);
  v.Field("TwoSided", TwoSided);
}

}  // namespace sv
