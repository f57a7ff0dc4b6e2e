#pragma once
// CardAtlas: the list of shapes cards are built from, looked up by name.
#include <string>
#include <vector>

#include "cards/card_shape.h"
#include "platform/component.h"

namespace sv {

class CardAtlas final : public Component {
  SV_COMPONENT(CardAtlas)
 public:
  std::vector<CardShape> ShapeList;  // the first of two shapes with one Id wins
  std::string packed;  // a texture packed at start whose pieces become the shapes, "" for none

  // The first shape whose Id equals `id`; nullptr for an empty `id` or no match.
  const CardShape* FindById(const std::string& id) const;
  // Takes the shapes of the packed texture, when one is named.
  void OnCreate() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
