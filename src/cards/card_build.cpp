// Card::Rebuild: the paper body, the face (picture or pips), the corner indices and the back,
// each piece in the sub-mesh of its texture. A missing piece is logged and left out.
#include <string>

#include "cards/card.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sv {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

std::string Quoted(const char* before, const std::string& value, const char* after) {
  return std::string(before) + value + after;
}

}  // namespace

void Card::Rebuild() {
  Log& log = engine().log();
  if (!IsValid()) {
    log.Error("The card definition is not valid.");
    return;
  }
  CardStock& stock = *Stock();
  const CardAtlas& atlas = *Atlas();
  // Validation comes before the layout and the corners because it can change Size and Smooth in
  // the stock itself, which other cards may share; a width of 0, for example, becomes 0.01 here.
  stock.Validate(log);
  // The table points at sub-meshes held in `card`, so both belong to this one build and neither
  // may outlive it.
  TextureTable table;
  CardMesh card;
  const CardShape* paper = atlas.FindById(stock.Paper);
  if (!paper) {
    log.Error("Paper does not exist in atlas = " + atlas.gameObject().name() + "::" + stock.Paper);
    return;
  }
  const CardLayout layout(stock.Size, stock.Border);
  // The body goes first, so the paper's texture takes the first sub-mesh and the first material.
  BuildBody(card, table, *paper, layout);
  const CardShape* symbol = atlas.FindById(Definition->Symbol);
  // An empty Symbol is allowed and passes silently. An unknown one is logged once here, and the
  // steps below then receive nullptr and skip it.
  if (!symbol && !Definition->Symbol.empty())
    log.Error(Quoted("Symbol shape '", Definition->Symbol, "' is not defined in atlas."));
  BuildFace(card, table, symbol, layout);
  BuildIndices(card, table, symbol, layout);
  if (stock.TwoSided) BuildBack(card, table, *paper, layout);
  Fill(card);
}

void Card::BuildBody(CardMesh& card, TextureTable& table, const CardShape& paper, const CardLayout& l) const {
  SubMesh& m = *GetMesh(card, table, &paper);
  // Without arc points the body is a single quad over the full card size, and the inner rectangle
  // plays no part.
  if (Stock()->Smooth < 1) {
    Square4(m, paper, {-l.sx, l.sy, 0}, {l.sx, l.sy, 0}, {l.sx, -l.sy, 0}, {-l.sx, -l.sy, 0}, kWhite, false, false);
    return;
  }
  // The centre and four edge strips form a cross, each mapped with the whole paper shape; the
  // corner fans fill the gaps it leaves.
  Square4(m, paper, l.A, l.B, l.C, l.D, kWhite, false, false);
  Square4(m, paper, l.E, l.F, l.B, l.A, kWhite, false, false);
  Square4(m, paper, l.B, l.G, l.H, l.C, kWhite, false, false);
  Square4(m, paper, l.D, l.C, l.I, l.J, kWhite, false, false);
  Square4(m, paper, l.L, l.A, l.D, l.K, kWhite, false, false);
  // Each fan starts at an inner corner and takes its arc ends clockwise as seen from the front,
  // which matches the winding of the quads.
  BuildCorner3(m, paper, l.A, l.L, l.E);
  BuildCorner3(m, paper, l.B, l.F, l.G);
  BuildCorner3(m, paper, l.C, l.H, l.I);
  BuildCorner3(m, paper, l.D, l.J, l.K);
}

// A picture wins over pips: Pattern is looked at only when Image is not found in the atlas. A
// court card whose picture is missing has Pattern 0 and so ends up with its corner indices alone.
void Card::BuildFace(CardMesh& card, TextureTable& table, const CardShape* symbol, const CardLayout& l) const {
  const CardDef& def = *Definition;
  const CardShape* picture = Atlas()->FindById(def.Image);
  if (picture && def.FullImage) {
    Square4(*GetMesh(card, table, picture), *picture, l.A, l.B, l.C, l.D, kWhite, false, false);
  } else if (picture) {
    SubMesh& m = *GetMesh(card, table, picture);
    const auto f = CardLayout::Front;
    // The upper half shows the art upright and the lower half shows the same art turned by 180
    // degrees, so the card looks alike from both ends.
    Square4(m, *picture, f(l.A), f(l.B), f(l.N), f(l.M), kWhite, false, false);
    Square4(m, *picture, f(l.M), f(l.N), f(l.C), f(l.D), kWhite, true, true);
  } else if (def.Pattern != 0 && symbol) {
    // BuildPips indexes patternBits, which has entries 0 to 10, without a check of its own, so
    // this test must stay ahead of that call.
    if (def.Pattern < 1 || def.Pattern >= 11) {
      engine().log().Error("Pattern value '" + std::to_string(def.Pattern) + "' is not valid.");
      return;
    }
    BuildPips(*GetMesh(card, table, symbol), *symbol, l);
  }
}

// Places one quad for each set bit of the pattern's mask. Pattern 2 has mask 8194 = 2 + 8192, so
// bits 1 and 13 are set and the pips land at (0.5, 0.1) and (0.5, 0.9), one above the other on the
// centre line.
void Card::BuildPips(SubMesh& data, const CardShape& symbol, const CardLayout& l) const {
  const int32_t pattern = Definition->Pattern;
  // The single pip of pattern 1 gets a half-size of 0.25 * 2.5 = 0.625.
  const float half = CardLayout::PipHalfSize * (pattern == 1 ? CardLayout::AceScale : 1.0f);
  for (int i = 0; i < 17; ++i) {
    if ((patternBits[pattern] & (1 << i)) == 0) continue;
    // Table y runs downwards and card y upwards, so the second interpolation starts at +by: with
    // by = 1, a table y of 0.1 gives 0.8.
    const Vec3 at{Lerp(-l.bx, l.bx, patternPos[i].x), Lerp(l.by, -l.by, patternPos[i].y), CardLayout::FaceZ};
    Square(data, symbol, at, {half, half}, kWhite);
  }
}

void Card::BuildIndices(CardMesh& card, TextureTable& table, const CardShape* symbol, const CardLayout& l) const {
  const CardDef& def = *Definition;
  // The tint follows the suit's name, not the shape found for it, so the rank text is coloured
  // even when the symbol is missing from the atlas.
  const Color tint = GetSymbolColor(def.Symbol);
  const float z = CardLayout::FaceZ;
  if (const CardShape* text = Atlas()->FindById(def.Text)) {
    SubMesh& m = *GetMesh(card, table, text);
    const Vec2 half{CardLayout::IndexHalfSize, CardLayout::IndexHalfSize};
    // The second copy sits at the point opposite through the card's centre; both copies are mapped
    // upright.
    Square(m, *text, {-l.xi, l.by, z}, half, tint);
    Square(m, *text, {l.xi, -l.by, z}, half, tint);
  } else if (!def.Text.empty()) {
    engine().log().Error(Quoted("Text shape '", def.Text, "' is not defined in atlas."));
  }
  if (symbol) {
    SubMesh& m = *GetMesh(card, table, symbol);
    const Vec2 half{CardLayout::SymbolHalfSize, CardLayout::SymbolHalfSize};
    Square(m, *symbol, {-l.xi, l.yc, z}, half, tint);
    Square(m, *symbol, {l.xi, -l.yc, z}, half, tint);
  }
}

void Card::BuildBack(CardMesh& card, TextureTable& table, const CardShape& paper, const CardLayout& l) const {
  const CardShape* back = Atlas()->FindById(Stock()->Back);
  if (!back) return;
  // Every piece of the back goes into the back's sub-mesh, wound the other way round; the rim
  // takes the paper's texture coordinates (paper and back share one texture).
  SubMesh& m = *GetMesh(card, table, back);
  // Seen from behind, B is on the left and A on the right. Starting at B therefore keeps the
  // design unmirrored and makes the quad face backwards.
  Square4(m, *back, l.B, l.A, l.M, l.N, kWhite, false, false);
  Square4(m, *back, l.N, l.M, l.D, l.C, kWhite, true, true);
  Square4(m, paper, l.F, l.E, l.A, l.B, kWhite, false, false);
  // The back's two halves meet at N, so the side strip is a fan around N: its edges C-N and N-B
  // then match theirs, with no vertex in the middle of an edge.
  Square5(m, paper, l.C, l.H, l.G, l.B, l.N, kWhite, false);
  Square4(m, paper, l.C, l.D, l.J, l.I, kWhite, false, false);
  Square5(m, paper, l.A, l.L, l.K, l.D, l.M, kWhite, false);
  // The arc ends are swapped against BuildBody, which turns the fans to face the back.
  BuildCorner3(m, paper, l.B, l.G, l.F);
  BuildCorner3(m, paper, l.C, l.I, l.H);
  BuildCorner3(m, paper, l.D, l.K, l.J);
  BuildCorner3(m, paper, l.A, l.E, l.L);
}

}  // namespace sv
