#pragma once
// Where the pieces of a card's face go, measured from its stock's size and border: the half
// sizes of the card and of its inner rectangle, the corner index column, and fourteen points on
// the inner rectangle and the card's edges (all at z = 0).
#include "platform/geometry.h"

namespace sv {

struct CardLayout {
  static constexpr float IndexHalfSize = 0.175f;   // rank text quad 0.35 x 0.35
  static constexpr float PipHalfSize = 0.25f;      // pip quad 0.5 x 0.5
  static constexpr float SymbolHalfSize = 0.125f;  // corner suit symbol
  static constexpr float AceScale = 2.5f;          // the ace's single large pip
  static constexpr float FaceZ = -0.01f;           // face content lies in front of the paper
  // The index column: the larger of the index half-size and half the pip half-size.
  static constexpr float IndexColumn = IndexHalfSize > PipHalfSize / 2 ? IndexHalfSize : PipHalfSize / 2;

  float sx = 0, sy = 0;  // half width and height of the card
  float bx = 0, by = 0;  // half width and height of the inner rectangle
  float xi = 0;          // centre line to the corner texts and symbols
  float yc = 0;          // height of the corner symbols' centres
  Vec3 A, B, C, D;       // inner rectangle: top-left, top-right, bottom-right, bottom-left
  Vec3 E, F;             // top edge, left and right ends of its straight part
  Vec3 G, H;             // right edge, top and bottom ends
  Vec3 I, J;             // bottom edge, right and left ends
  Vec3 K, L;             // left edge, bottom and top ends
  Vec3 M, N;             // middle of the inner rectangle's left and right sides

  CardLayout(Vec2 size, Vec2 border);
  // `p` moved in front of the paper (z = -0.01).
  static Vec3 Front(Vec3 p) { return {p.x, p.y, FaceZ}; }
};

}  // namespace sv
