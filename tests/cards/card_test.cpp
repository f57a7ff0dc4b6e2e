// The card mesh builder: body geometry, pips, pictures, tints, sub-meshes and materials,
// winding, and what a missing piece does.
#include "cards/card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "card_world.h"

namespace sv::test {
namespace {

// Averages four consecutive vertices. It works because each quad of the mesh owns four vertices in
// a row, so quad n of a group starts at first + 4 * n.
Vec3 QuadCentre(const std::vector<Vec3>& v, size_t first) {
  return (v[first] + v[first + 1] + v[first + 2] + v[first + 3]) * 0.25f;
}

// Compares each component on its own with a small tolerance, since positions come from float
// arithmetic that need not round the same way as the expected value.
bool Near(Vec3 a, Vec3 b, float eps = 1e-5f) {
  return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

// Normal direction of triangle `t` of the mesh (not normalised).
Vec3 TriangleNormal(const Mesh& m, const std::vector<int32_t>& tris, size_t t) {
  // The sign of the result depends on the order of the three indices, so it shows which way the
  // triangle is wound.
  const Vec3 a = m.vertices[tris[3 * t]], b = m.vertices[tris[3 * t + 1]], c = m.vertices[tris[3 * t + 2]];
  return Cross(b - a, c - a);
}

using CardBuild = CardWorld;

TEST_F(CardBuild, BodyVertexAndTriangleCountsFollowSmooth) {
  AddShapes("tex", {"Paper", "Back"});
  struct Case {
    int32_t smooth;
    bool twoSided;
    size_t vertices, triangles;
  };
  // The back adds its vertices to those of the front. With Smooth 2 it adds 8 + 18 + 20 = 46,
  // giving 86; with Smooth 0 its corners shrink to 12, so it adds 38 to the front's 4, giving 42.
  const Case cases[] = {
      {0, false, 4, 2},     // a plain rectangle
      {2, false, 40, 22},   // five strips of 4, four corner fans of 5 vertices / 3 triangles
      {0, true, 42, 20},    // back: halves 8, rims 4 + 5 + 4 + 5, single-triangle corners 4 x 3
      {2, true, 86, 48},    // back corners are fans of 5 too
  };
  for (const Case& c : cases) {
    stock->Smooth = c.smooth;
    stock->TwoSided = c.twoSided;
    Card& card = MakeCard("", "", 0);
    card.Rebuild();
    const Mesh& m = MeshOf(card);
    EXPECT_EQ(m.vertices.size(), c.vertices) << c.smooth << " " << c.twoSided;
    ASSERT_EQ(m.subMeshes.size(), 1u);
    EXPECT_EQ(m.subMeshes[0].size(), c.triangles * 3) << c.smooth << " " << c.twoSided;
    EXPECT_EQ(m.uv.size(), m.vertices.size());
    EXPECT_EQ(m.colors.size(), m.vertices.size());
  }
}

TEST_F(CardBuild, CornerFanRunsFromOneEndOfTheArcToTheOther) {
  AddShapes("tex", {"Paper"});
  stock->TwoSided = false;
  Card& card = MakeCard("", "", 0);
  card.Rebuild();
  const Mesh& m = MeshOf(card);
  const CardLayout l(stock->Size, stock->Border);
  // The first corner fan (around A, from L to E) starts after the five strips.
  const size_t c = 20;
  EXPECT_TRUE(Near(m.vertices[c], l.A));
  EXPECT_TRUE(Near(m.vertices[c + 1], l.L));
  EXPECT_TRUE(Near(m.vertices[c + 2], l.E));
  for (int k = 1; k <= 2; ++k) {
    // Smooth 2 puts two points between the ends and cuts the quarter circle into three steps of 30
    // degrees. Theta is measured from L towards E, so k = 1 lies 30 degrees from L.
    const float theta = static_cast<float>(k) * 1.5707964f / 3;
    const Vec3 expected = l.A + std::sin(theta) * (l.E - l.A) + std::cos(theta) * (l.L - l.A);
    EXPECT_TRUE(Near(m.vertices[c + 2 + k], expected)) << k;
  }
  // The strips use 5 x 6 = 30 indices, and a fan of three triangles takes the next 9.
  const std::vector<int32_t> fan(m.subMeshes[0].begin() + 30, m.subMeshes[0].begin() + 39);
  // The end of the arc is stored at 22, before the points between, so the path round the arc is
  // 21, 23, 24, 22 and not the order of the numbers.
  EXPECT_EQ(fan, (std::vector<int32_t>{20, 21, 23, 20, 23, 24, 20, 24, 22}));
}

TEST_F(CardBuild, PipsSitAtTheirPatternPositions) {
  AddShapes("");  // every shape on its own texture: the pips are the suit's sub-mesh
  stock->TwoSided = false;
  struct Case {
    int32_t pattern;
    std::vector<int> positions;
  };
  // The numbers on the right are indices into Card::patternPos, in the order in which the pips are
  // added to the mesh.
  const Case cases[] = {
      {1, {7}},
      {2, {1, 13}},
      {3, {1, 7, 13}},
      {4, {0, 2, 12, 14}},
      {5, {0, 2, 7, 12, 14}},
      {6, {0, 2, 6, 8, 12, 14}},
      {7, {0, 2, 4, 6, 8, 12, 14}},
      {8, {0, 2, 4, 6, 8, 10, 12, 14}},
      {9, {0, 2, 3, 5, 7, 9, 11, 12, 14}},
      {10, {0, 2, 3, 5, 9, 11, 12, 14, 15, 16}},
  };
  const CardLayout l(stock->Size, stock->Border);
  for (const Case& c : cases) {
    Card& card = MakeCard("7", "Spade", c.pattern);
    card.Rebuild();
    const Mesh& m = MeshOf(card);
    // Sub-meshes in first-use order: paper, suit (pips then corner symbols), rank text.
    ASSERT_EQ(m.subMeshes.size(), 3u);
    // The front body with Smooth 2 has 40 vertices, and without a back the suit's quads follow
    // directly.
    const size_t firstSuitVertex = 40;
    // Two corner symbols share the suit's texture and so its sub-mesh; a quad has 6 indices, which
    // gives (7 + 2) x 6 = 54 for a seven.
    ASSERT_EQ(m.subMeshes[1].size(), (c.positions.size() + 2) * 6) << c.pattern;
    for (size_t p = 0; p < c.positions.size(); ++p) {
      const Vec2 at = Card::patternPos[c.positions[p]];
      // Pattern positions are fractions measured from the upper left, so y is turned over: (0.5,
      // 0.5) lands in the centre at (0, 0). The z of -0.01 lifts the pips off the paper towards
      // the camera.
      const Vec3 expected{-l.bx + 2 * l.bx * at.x, l.by - 2 * l.by * at.y, -0.01f};
      EXPECT_TRUE(Near(QuadCentre(m.vertices, firstSuitVertex + 4 * p), expected)) << c.pattern << " pip " << p;
    }
  }
}

TEST_F(CardBuild, TheAcePipIsTwoAndAHalfTimesAsLarge) {
  AddShapes("");
  stock->TwoSided = false;
  Card& card = MakeCard("A", "Heart", 1);
  card.Rebuild();
  const Mesh& m = MeshOf(card);
  EXPECT_TRUE(Near(QuadCentre(m.vertices, 40), {0, 0, -0.01f}));
  // Vertices 40 and 42 are opposite corners, upper left and lower right, so the ace's pip measures
  // 1.25 on each side.
  EXPECT_TRUE(Near(m.vertices[40], {-0.625f, 0.625f, -0.01f}));
  EXPECT_TRUE(Near(m.vertices[42], {0.625f, -0.625f, -0.01f}));
}

TEST_F(CardBuild, InvalidPatternsDrawNoPipsButKeepTheIndices) {
  AddShapes("");
  stock->TwoSided = false;
  for (int32_t pattern : {11, -1}) {
    // Empties the log, so the check below sees just the messages of this rebuild.
    Logged();
    Card& card = MakeCard("7", "Club", pattern);
    card.Rebuild();
    EXPECT_EQ(Logged(), std::vector<std::string>{"Pattern value '" + std::to_string(pattern) + "' is not valid."});
    const Mesh& m = MeshOf(card);
    ASSERT_EQ(m.subMeshes.size(), 3u);
    // With no pips to bring in the suit's texture first, the rank text takes sub-mesh 1 and the
    // symbols move to 2, the reverse of a card with pips.
    EXPECT_EQ(m.subMeshes[1].size(), 2u * 6) << "the two rank texts";
    EXPECT_EQ(m.subMeshes[2].size(), 2u * 6) << "the two corner symbols";
  }
}

TEST_F(CardBuild, CourtPictureIsDrawnTwiceTheLowerHalfTurned) {
  AddShapes("");
  stock->TwoSided = false;
  Card& card = MakeCard("K", "Heart", 0, "H-King");
  card.Rebuild();
  const Mesh& m = MeshOf(card);
  const CardShape& king = *atlas->FindById("H-King");
  const CardLayout l(stock->Size, stock->Border);
  ASSERT_EQ(m.subMeshes.size(), 4u);  // paper, picture, text, symbol
  // Two quads of 6 indices: the upper half from A to N and the lower half from M to C.
  EXPECT_EQ(m.subMeshes[1].size(), 12u);
  const size_t p = 40;
  EXPECT_TRUE(Near(m.vertices[p], CardLayout::Front(l.A)));
  EXPECT_TRUE(Near(m.vertices[p + 2], CardLayout::Front(l.N)));
  EXPECT_EQ(m.uv[p], king.UV0());
  EXPECT_EQ(m.uv[p + 2], king.UV2());
  EXPECT_TRUE(Near(m.vertices[p + 4], CardLayout::Front(l.M)));
  EXPECT_TRUE(Near(m.vertices[p + 6], CardLayout::Front(l.C)));
  // Positions go round the lower quad as in the upper one while the texture corners start at the
  // opposite end, so UV2 meets the first vertex and UV0 the third.
  EXPECT_EQ(m.uv[p + 4], king.UV2()) << "turned by 180 degrees";
  EXPECT_EQ(m.uv[p + 6], king.UV0());
}

TEST_F(CardBuild, FullPictureCoversTheInnerRectangleOnThePaper) {
  AddShapes("");
  stock->TwoSided = false;
  // The pattern of 5 is there on purpose: FullImage has to win over it, leaving one picture quad
  // and no pips.
  auto def = std::make_shared<CardDef>(atlas->RefTo(atlas), stock->RefTo(stock), "K", "Spade", 5);
  def->Image = "H-King";
  def->FullImage = true;
  Card& card = engine->CreateObject("Card").AddComponent<Card>();
  card.Definition = def;
  card.Rebuild();
  const Mesh& m = MeshOf(card);
  const CardLayout l(stock->Size, stock->Border);
  EXPECT_EQ(m.subMeshes[1].size(), 6u) << "one picture, no pips";
  // Unlike the court halves, these corners are compared without CardLayout::Front, so the full
  // picture lies in the same plane as the body.
  EXPECT_TRUE(Near(m.vertices[40], l.A));
  EXPECT_TRUE(Near(m.vertices[42], l.C));
}

TEST_F(CardBuild, RedSuitsTintTheIndicesButNotThePips) {
  AddShapes("");
  stock->TwoSided = false;
  struct Case {
    const char* symbol;
    Color tint;
  };
  // Diamond and Heart expect red, Spade and Club black; the tint is written into vertex colours,
  // so cards of different suits can share one material.
  for (const Case& c : {Case{"Diamond", {1, 0, 0, 1}}, Case{"Heart", {1, 0, 0, 1}}, Case{"Spade", {0, 0, 0, 1}},
                        Case{"Club", {0, 0, 0, 1}}}) {
    Card& card = MakeCard("7", c.symbol, 3);
    card.Rebuild();
    const Mesh& m = MeshOf(card);
    // Suit sub-mesh: three pips (12 vertices) then two corner symbols; then the rank texts.
    for (size_t v = 40; v < 52; ++v) EXPECT_EQ(m.colors[v], (Color{1, 1, 1, 1})) << c.symbol << " pip vertex " << v;
    // Four index quads of four vertices follow the pips: two symbols, 52 to 59, and two texts, 60
    // to 67.
    for (size_t v = 52; v < 68; ++v) EXPECT_EQ(m.colors[v], c.tint) << c.symbol << " index vertex " << v;
  }
}

TEST_F(CardBuild, CornerIndicesSitInOppositeCorners) {
  AddShapes("");
  stock->TwoSided = false;
  Card& card = MakeCard("7", "Spade", 0);
  card.Rebuild();
  const Mesh& m = MeshOf(card);
  const CardLayout l(stock->Size, stock->Border);
  // No pips: the rank text's sub-mesh comes first, then the suit's with the corner symbols.
  EXPECT_TRUE(Near(QuadCentre(m.vertices, 40), {-l.xi, l.by, -0.01f}));
  // The second text is the first one mirrored through the centre, with both x and y negated; the
  // symbols follow the same rule.
  EXPECT_TRUE(Near(QuadCentre(m.vertices, 44), {l.xi, -l.by, -0.01f}));
  EXPECT_TRUE(Near(QuadCentre(m.vertices, 48), {-l.xi, l.yc, -0.01f}));
  EXPECT_TRUE(Near(QuadCentre(m.vertices, 52), {l.xi, -l.yc, -0.01f}));
  // Works out to 1.25 - 0.2875 = 0.9625.
  EXPECT_FLOAT_EQ(l.xi, 1.25f - (0.175f + 0.4f) / 2);
}

TEST_F(CardBuild, OneTextureMeansOneSubMeshAndOneMaterial) {
  AddShapes("atlas");
  Card& card = MakeCard("K", "Spade", 0, "H-King");
  card.Rebuild();
  // Sub-meshes are split by texture and not by kind of part, so paper, picture, indices and back
  // end up in one.
  EXPECT_EQ(MeshOf(card).subMeshes.size(), 1u);
  ASSERT_EQ(MaterialsOf(card).size(), 1u);
  EXPECT_EQ(MaterialsOf(card)[0]->texture, "atlas");
}

TEST_F(CardBuild, SubMeshIndicesAreOffsetByTheVerticesBeforeThem) {
  AddShapes("");
  stock->TwoSided = false;
  Card& card = MakeCard("7", "Spade", 7);
  card.Rebuild();
  const Mesh& m = MeshOf(card);
  ASSERT_EQ(m.subMeshes.size(), 3u);
  EXPECT_EQ(*std::min_element(m.subMeshes[1].begin(), m.subMeshes[1].end()), 40);
  // Seven pips and two corner symbols are nine quads of four vertices, so the text starts at 40 +
  // 36 = 76. Its eight vertices run to 83, the last of the mesh.
  EXPECT_EQ(*std::min_element(m.subMeshes[2].begin(), m.subMeshes[2].end()), 40 + 9 * 4);
  EXPECT_EQ(*std::max_element(m.subMeshes[2].begin(), m.subMeshes[2].end()), static_cast<int32_t>(m.vertices.size()) - 1);
  const auto& materials = MaterialsOf(card);
  ASSERT_EQ(materials.size(), 3u);
  EXPECT_EQ(materials[0]->texture, "tex-Paper");
  EXPECT_EQ(materials[1]->texture, "tex-Spade");
  EXPECT_EQ(materials[2]->texture, "tex-7");
}

TEST_F(CardBuild, FrontFacesTheCameraAndTheBackFacesAway) {
  AddShapes("tex");
  Card& card = MakeCard("7", "Spade", 7);
  card.Rebuild();
  const Mesh& m = MeshOf(card);
  const auto& tris = m.subMeshes[0];
  // 22 + 14 + 8 = 44 triangles. The split works because a shared texture gives one sub-mesh, in
  // which the front's triangles all come before those of the back.
  const size_t frontTriangles = 22 + 7 * 2 + 4 * 2;  // body, pips, texts and symbols
  for (size_t t = 0; t < tris.size() / 3; ++t) {
    const float z = TriangleNormal(m, tris, t).z;
    if (t < frontTriangles)
      EXPECT_LT(z, 0) << "front triangle " << t << " faces the camera at negative z";
    else
      EXPECT_GT(z, 0) << "back triangle " << t << " faces away";
  }
}

TEST_F(CardBuild, ConsecutiveCardsOnOneTextureShareTheirMaterial) {
  AddShapes("atlas");
  Card& first = MakeCard("A", "Heart", 1);
  Card& second = MakeCard("K", "Club", 0, "H-King");
  first.Rebuild();
  second.Rebuild();
  // Compares pointers: the second card takes over the very material made for the first, which
  // LastMat keeps for the engine.
  EXPECT_EQ(MaterialsOf(first)[0], MaterialsOf(second)[0]);
  EXPECT_EQ(Card::LastMat(*engine), MaterialsOf(second)[0]);
  // Another shader makes a new copy of the template.
  stock->DefaultMaterial = MakeMaterial();
  stock->DefaultMaterial->shader = "lit";
  // The texture is still "atlas", but the last material has another shader, so it cannot be reused
  // and becomes a fresh copy of the new template.
  second.Rebuild();
  EXPECT_NE(MaterialsOf(first)[0], MaterialsOf(second)[0]);
  EXPECT_EQ(MaterialsOf(second)[0]->shader, "lit");
  EXPECT_EQ(MaterialsOf(second)[0]->texture, "atlas");
  EXPECT_TRUE(stock->DefaultMaterial->texture.empty()) << "the template itself is never changed";
}

TEST_F(CardBuild, MissingPiecesAreLoggedAndLeftOut) {
  AddShapes("tex", {"Paper", "Back"});
  struct Case {
    const char* text;
    const char* symbol;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"Q", "Star", {"Symbol shape 'Star' is not defined in atlas.", "Text shape 'Q' is not defined in atlas."}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    Logged();
    Card& card = MakeCard(c.text, c.symbol, 5);
    card.Rebuild();
    EXPECT_EQ(Logged(), c.logged);
    // 40 vertices of the front body plus 46 of the back.
    EXPECT_EQ(MeshOf(card).vertices.size(), 86u) << "body and back only";
  }
}

TEST_F(CardBuild, MissingPaperOrInvalidDefinitionKeepsTheOldMesh) {
  AddShapes("tex", {"Paper", "Back"});
  Card& card = MakeCard("", "", 0);
  card.Rebuild();
  const Mesh* before = &MeshOf(card);
  Logged();
  stock->Paper = "Nothing";
  card.Rebuild();
  EXPECT_EQ(Logged(), std::vector<std::string>{"Paper does not exist in atlas = Atlas::Nothing"});
  // The same mesh address shows that a failed rebuild gives up before replacing the mesh, so the
  // card goes on showing its last good state.
  EXPECT_EQ(&MeshOf(card), before);
  stock->DefaultMaterial = nullptr;
  card.Rebuild();
  // Paper is still "Nothing" here, yet just the definition is reported, so that check comes first
  // and ends the rebuild.
  EXPECT_EQ(Logged(), std::vector<std::string>{"The card definition is not valid."});
  EXPECT_EQ(&MeshOf(card), before);
}

TEST_F(CardBuild, ACardBuildsOnceOnItsFirstFrame) {
  AddShapes("tex");
  Card& card = MakeCard("7", "Spade", 7);
  // Creating a card builds nothing; the mesh appears with the first engine step.
  EXPECT_EQ(card.vertexCount(), 0);
  engine->Step();
  EXPECT_TRUE(card.m_built);
  const Mesh* built = &MeshOf(card);
  engine->Step();
  // TryBuild does nothing once m_built is set, whereas Rebuild ignores that flag.
  card.TryBuild();
  EXPECT_EQ(&MeshOf(card), built) << "neither a later frame nor TryBuild builds again";
  card.Rebuild();
  EXPECT_NE(&MeshOf(card), built) << "Rebuild always makes a new mesh";
}

TEST(CardStatics, SymbolColoursAndUv) {
  EXPECT_EQ(Card::GetSymbolColor("Heart"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Card::GetSymbolColor("Diamond"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Card::GetSymbolColor("Spade"), (Color{0, 0, 0, 1}));
  // Names are compared exactly, so "heart" in lower case is not a red suit and falls back to
  // black.
  EXPECT_EQ(Card::GetSymbolColor("heart"), (Color{0, 0, 0, 1}));
  const CardShape s{"x", "t", {0.2f, 0.4f}, {0.6f, 0.8f}};
  // The fractions run from Min to Max: 0.2 + 0.5 x 0.4 = 0.4 and 0.4 + 0.25 x 0.4 = 0.5.
  const Vec2 uv = Card::UV(s, 0.5f, 0.25f);
  EXPECT_NEAR(uv.x, 0.4f, 1e-6);
  EXPECT_NEAR(uv.y, 0.5f, 1e-6);
}

}  // namespace
}  // namespace sv::test
