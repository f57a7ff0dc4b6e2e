#pragma once
// The solid shape of a memory card: a thin rounded slab lying on the table (x across, z along the
// rows, y up) built into the object's MeshRenderer when the card is created. Sub-mesh 0 is the back
// (on top while the card lies face down) with the rim; sub-mesh 1 is the face, underneath, so a half
// turn about the z axis shows it the right way round.
#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class CardSlab final : public Component {
  SV_COMPONENT(CardSlab)
 public:
  float width = 1;          // along x
  float depth = 1;          // along z
  float thickness = 0.04f;  // along y
  float cornerRadius = 0.1f;

  void OnCreate() override;
  void Inspect(FieldVisitor& v) override;
  // The slab's mesh with the current dimensions.
  std::shared_ptr<Mesh> Build() const;
};

}  // namespace sv
