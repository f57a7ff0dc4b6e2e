/*
 * Fills the shape list from a packed texture on creation and answers name lookups with a scan from
 * the front, comparing each Id exactly.
 */
#include "cards/card_atlas.h"

#include "cards/atlas_packer.h"
#include "platform/engine.h"

namespace sv {

const CardShape* CardAtlas::FindById(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const CardShape& shape : ShapeList)
    if (shape.Id == id) return &shape;
  return nullptr;
}

void CardAtlas::OnCreate() {
  if (packed.empty()) return;
  const PackedTexture* texture = engine().sprites().Packed(packed);
  // A failed lookup leaves ShapeList as it was.
  if (!texture) {
    engine().log().Error("CardAtlas " + gameObject().name() + ": no packed texture " + packed);
    return;
  }
  // Replaces the whole list rather than adding to it.
  ShapeList = ShapesOf(*texture);
}

void CardAtlas::Inspect(FieldVisitor& v) {
  v.Field("packed", packed);
  v.Field("ShapeList", ShapeList);
}

}  // namespace sv
