// The geometry primitives cards are made of: quads mapped with a shape's corners, the five-point
// fan of the back's side rims, and the rounded corner fan.
#include "cards/card.h"

#include <cmath>

namespace sv {
namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr Color kWhite{1, 1, 1, 1};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Splits a quad along the diagonal from its first to its third vertex: c = 4 gives (4, 5, 6) and
// (4, 6, 7).
void QuadTriangles(Card::SubMesh& data, int32_t c) {
  data.AddTriangle(c, c + 1, c + 2);
  data.AddTriangle(c, c + 2, c + 3);
}

}  // namespace

Color Card::GetSymbolColor(const std::string& shape) {
  return shape == "Heart" || shape == "Diamond" ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1};
}

Vec2 Card::UV(const CardShape& shape, float tu, float tv) {
  return {Lerp(shape.Min.x, shape.Max.x, tu), Lerp(shape.Min.y, shape.Max.y, tv)};
}

void Card::VertexUV(SubMesh& data, const CardShape&, Vec3 pos, Vec2 uv) { data.AddVertex(pos, uv, kWhite); }

void Card::Square(SubMesh& data, const CardShape& shape, Vec3 pos, Vec2 size, Color color) {
  // The count is taken before the vertices are added, as it becomes the index of the first of
  // them.
  const int32_t c = data.VertexCount();
  data.AddVertex(pos + Vec3{-size.x, size.y, 0}, shape.UV0(), color);
  data.AddVertex(pos + Vec3{size.x, size.y, 0}, shape.UV1(), color);
  data.AddVertex(pos + Vec3{size.x, -size.y, 0}, shape.UV2(), color);
  data.AddVertex(pos + Vec3{-size.x, -size.y, 0}, shape.UV3(), color);
  QuadTriangles(data, c);
}

void Card::Square4(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Color color,
                   bool vflip, bool hflip) {
  // Corners for v0..v3: upright, mirrored top to bottom, left to right, or both (turned).
  Vec2 uv[4] = {shape.UV0(), shape.UV1(), shape.UV2(), shape.UV3()};
  if (vflip && hflip) {
    // Each vertex takes the coordinate of the diagonally opposite corner, which is a half turn.
    uv[0] = shape.UV2(), uv[1] = shape.UV3(), uv[2] = shape.UV0(), uv[3] = shape.UV1();
  } else if (vflip) {
    uv[0] = shape.UV3(), uv[1] = shape.UV2(), uv[2] = shape.UV1(), uv[3] = shape.UV0();
  } else if (hflip) {
    uv[0] = shape.UV1(), uv[1] = shape.UV0(), uv[2] = shape.UV3(), uv[3] = shape.UV2();
  }
  const int32_t c = data.VertexCount();
  data.AddVertex(v0, uv[0], color);
  data.AddVertex(v1, uv[1], color);
  data.AddVertex(v2, uv[2], color);
  data.AddVertex(v3, uv[3], color);
  QuadTriangles(data, c);
}

// The outline is v0..v3 and v4 lies on the side from v3 back to v0, so three triangles cover it.
// `flip` mirrors the texture top to bottom; v4 sits at half height on the left edge and keeps its
// coordinate either way.
void Card::Square5(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Vec3 v4, Color color,
                   bool flip) {
  const int32_t c = data.VertexCount();
  data.AddVertex(v0, flip ? shape.UV0() : shape.UV3(), color);
  data.AddVertex(v1, flip ? shape.UV1() : shape.UV2(), color);
  data.AddVertex(v2, flip ? shape.UV2() : shape.UV1(), color);
  data.AddVertex(v3, flip ? shape.UV3() : shape.UV0(), color);
  data.AddVertex(v4, {shape.Min.x, (shape.Min.y + shape.Max.y) / 2}, color);
  data.AddTriangle(c + 4, c, c + 1);
  data.AddTriangle(c + 4, c + 1, c + 2);
  data.AddTriangle(c + 4, c + 2, c + 3);
}

// Adds s + 3 vertices: the centre at c, the arc ends v1 at c + 1 and v2 at c + 2, then the s
// points between them from c + 3 on.
void Card::BuildCorner3(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2) const {
  const CardStock* stock = Stock();
  const int32_t s = stock ? stock->Smooth : 0;
  const int32_t c = data.VertexCount();
  VertexUV(data, shape, v0, UV(shape, 0, 0));
  VertexUV(data, shape, v1, UV(shape, 0, 1));
  VertexUV(data, shape, v2, UV(shape, 1, 0));
  for (int32_t k = 1; k <= s; ++k) {
    // Dividing by s + 1 spaces the points evenly and leaves out both ends, which exist already: s
    // = 2 gives 30 and 60 degrees.
    const float theta = static_cast<float>(k) * kHalfPi / static_cast<float>(s + 1);
    const float sn = std::sin(theta), cs = std::cos(theta);
    // The two offsets from v0 are scaled separately, so unequal borders give an elliptical arc.
    // The same sine and cosine map the texture, in line with (0, 1) at v1 and (1, 0) at v2.
    VertexUV(data, shape, v0 + sn * (v2 - v0) + cs * (v1 - v0), UV(shape, sn, cs));
  }
  // Walks the arc from v1 to v2. For s = 2 the triangles are (c, c+1, c+3), (c, c+3, c+4) and (c,
  // c+4, c+2); for s = 0 only (c, c+1, c+2) remains.
  for (int32_t i = 0; i <= s; ++i) {
    const int32_t b = i == 0 ? c + 1 : c + i + 2;
    const int32_t e = i < s ? c + i + 3 : c + 2;
    data.AddTriangle(c, b, e);
  }
}

}  // namespace sv
