#pragma once
// CardShape: a named rectangle on a texture (the paper, the back design, a rank text, a suit
// symbol, a court picture). Cards are assembled from shapes by name.
#include <string>

#include "platform/geometry.h"
#include "platform/inspect.h"

namespace sv {

struct CardShape {
  std::string Id;     // the shape's name; lookups compare it exactly
  std::string Image;  // art name of the texture the shape lies on
  Vec2 Min{0, 0};     // lower-left corner, normalised texture coordinates (v grows upward)
  Vec2 Max{1, 1};     // upper-right corner

  Vec2 UV0() const { return {Min.x, Max.y}; }  // top-left
  Vec2 UV1() const { return {Max.x, Max.y}; }  // top-right
  Vec2 UV2() const { return {Max.x, Min.y}; }  // bottom-right
  Vec2 UV3() const { return {Min.x, Min.y}; }  // bottom-left

  void Inspect(FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("Image", Image);
    v.Field("Min", Min);
    v.Field("Max", Max);
  }
};

}  // namespace sv
