#pragma once
// CardStock: what all cards of one kind share: paper and back shapes, size, corner rounding,
// the template material and whether a back is built.
#include <string>

#include "platform/assets.h"
#include "platform/component.h"

namespace sv {

class Log;

class CardStock final : public Component {
  SV_COMPONENT(CardStock)
 public:
  static constexpr float MinSize = 0.01f;  // smallest width and height of a card

  int32_t Smooth = 2;          // intermediate points on each rounded corner's arc
  std::string Back;            // shape drawn on the back
  std::string Paper;           // shape of the card's body
  Vec2 Size;                   // width and height, scene units
  float CornerSize = 0;        // nominal corner radius; decides whether corners are rounded
  Vec2 Border;                 // corner radii, also the inset of the inner rectangle
  MaterialPtr DefaultMaterial; // copied once per texture by the builder
  bool TwoSided = true;        // whether the back is built

  // Repairs Smooth, Size and CornerSize in place and logs what it cannot repair (to the engine
  // log when attached, else to `log`).
  void Validate();
  void Validate(Log& log);
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
