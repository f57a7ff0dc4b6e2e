/*
 * Derives the half sizes first, then the index column and the fourteen points from them.
 */
#include "cards/card_layout.h"

namespace sv {

CardLayout::CardLayout(Vec2 size, Vec2 border) {
  sx = size.x / 2;
  sy = size.y / 2;
  bx = sx - border.x;
  by = sy - border.y;
  xi = sx - (IndexColumn + border.x) / 2;
  // Leaves a gap of a third of SymbolHalfSize between text and symbol: yc is about by - 0.342.
  yc = by - IndexHalfSize - SymbolHalfSize / 3 - SymbolHalfSize;
  A = {-bx, by, 0};
  B = {bx, by, 0};
  C = {bx, -by, 0};
  D = {-bx, -by, 0};
  E = {-bx, sy, 0};
  F = {bx, sy, 0};
  G = {sx, by, 0};
  H = {sx, -by, 0};
  I = {bx, -sy, 0};
  J = {-bx, -sy, 0};
  K = {-sx, -by, 0};
  L = {-sx, by, 0};
  M = {-bx, 0, 0};
  N = {bx, 0, 0};
}

}  // namespace sv
