#pragma once
// The mesh of a six-sided die: a unit cube with bevelled edges and corners. Each face is mapped
// to its cell of a 3 x 2 face picture (side k in column (k-1) % 3, row (k-1) / 3 from the top)
// and faces the way Die_d6's side vector of that side points, so the pips shown are the value
// read. The bevels take the colour of the picture's rim.
#include <memory>

#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

// `bevel`: how far the bevels cut into each face, as a fraction of the edge (0..0.5).
std::shared_ptr<Mesh> MakeDieMesh(float bevel);

// Gives the object's MeshRenderer (made when missing) the die mesh on creation.
class DieMesh final : public Component {
  SV_COMPONENT(DieMesh)
 public:
  float bevel = 0.08f;
  void OnCreate() override;
  void Inspect(FieldVisitor& v) override { v.Field("bevel", bevel, Range(0, 0.5)); }
};

}  // namespace sv
