#include "cards/card_atlas.h"

namespace sv {

const CardShape* CardAtlas::FindById(const std::string& id) const {
  if (id.empty()) return nullptr;
  for (const CardShape& shape : ShapeList)
    if (shape.Id == id) return &shape;
  return nullptr;
}

}  // namespace sv
