/*
 * Builds a bevelled cube from six inset faces, twelve edge strips and eight corner triangles, all
 * written through one MeshWriter. `inner`, the half width of the flat part of a face, is shared by
 * the three steps, so their borders meet without gaps. Vertices are not shared between the pieces,
 * which lets each piece keep its own flat normal and picture coordinates.
 */
#include "minigames/dice/die_mesh.h"

#include <algorithm>
#include <array>

#include "minigames/dice/die_d6.h"
#include "platform/game_object.h"

namespace sv {

namespace {

constexpr float kHalf = 0.5f;
constexpr int kColumns = 3, kRows = 2;
constexpr float kCellInset = 0.004f;  // keeps a face's edge off its neighbour cell
const Vec2 kRimUv{0.02f, 1 - 0.02f};  // a spot on side 1's rim (mesh coordinates, v up)

// The picture's right and up across a face seen from outside (world axes are left-handed: x
// right, y up, z away from the viewer).
std::pair<Vec3, Vec3> FaceAxes(Vec3 normal) {
  // For the top and bottom faces the y axis is parallel to the normal and the cross product would
  // be zero, so z serves as up.
  const Vec3 up = std::fabs(normal.y) > 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  const Vec3 across = Cross(up, normal);
  // For normal +z, across is +x and the picture's right is -x, as seen by a viewer on the +z side.
  return {-across, Cross(normal, across)};
}

struct MeshWriter {
  Mesh& mesh;
  std::vector<int32_t>& tris;
  int32_t Add(Vec3 p, Vec3 n, Vec2 uv) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.uv.push_back(uv);
    // One entry goes into each array, because a single index addresses all four.
    mesh.colors.push_back({});
    return static_cast<int32_t>(mesh.vertices.size() - 1);
  }
  // A triangle wound counter-clockwise seen from outside (along `outward`).
  void Triangle(int32_t a, int32_t b, int32_t c, Vec3 outward) {
    const Vec3 n = Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
    // Callers may pass any order: the mirrored signs in AddEdges and AddCorners would otherwise
    // turn half of the triangles inwards.
    if (Dot(n, outward) < 0) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  }
};

void AddFace(MeshWriter& w, int32_t side, Vec3 normal, float inner) {
  const auto [u, v] = FaceAxes(normal);
  // Side 5 gives column 1, row 1: u runs from 0.337 to 0.663 and v from 0.004 to 0.496, as v
  // counts from the bottom.
  const int col = (side - 1) % kColumns, row = (side - 1) / kColumns;
  const float u0 = static_cast<float>(col) / kColumns + kCellInset, u1 = static_cast<float>(col + 1) / kColumns - kCellInset;
  const float vTop = 1 - static_cast<float>(row) / kRows - kCellInset, vBottom = 1 - static_cast<float>(row + 1) / kRows + kCellInset;
  const Vec3 centre = normal * kHalf;
  const int32_t a = w.Add(centre - u * inner - v * inner, normal, {u0, vBottom});
  const int32_t b = w.Add(centre + u * inner - v * inner, normal, {u1, vBottom});
  const int32_t c = w.Add(centre + u * inner + v * inner, normal, {u1, vTop});
  const int32_t d = w.Add(centre - u * inner + v * inner, normal, {u0, vTop});
  w.Triangle(a, b, c, normal);
  w.Triangle(a, c, d, normal);
}

// The point of face `axisA` (sign sa) next to the edge with face `axisC` (sign sc), at `along`
// on the third axis.
Vec3 EdgePoint(int axisA, float sa, int axisC, float sc, float along, float inner) {
  std::array<float, 3> p{};
  p[axisA] = sa * kHalf;
  p[axisC] = sc * inner;
  // The axis numbers add up to 3, so this is the remaining one: axes 0 and 2 leave 1.
  p[3 - axisA - axisC] = along;
  return {p[0], p[1], p[2]};
}

Vec3 Axis(int axis, float sign) {
  std::array<float, 3> p{};
  p[axis] = sign;
  return {p[0], p[1], p[2]};
}

void AddEdges(MeshWriter& w, float inner) {
  // Three axis pairs with four sign combinations each make the twelve edges.
  for (int a = 0; a < 3; ++a)
    for (int c = a + 1; c < 3; ++c)
      for (float sa : {-1.0f, 1.0f})
        for (float sc : {-1.0f, 1.0f}) {
          const Vec3 n = Normalized(Axis(a, sa) + Axis(c, sc));
          // All four vertices use the same uv, so the strip has one flat colour.
          const int32_t p0 = w.Add(EdgePoint(a, sa, c, sc, -inner, inner), n, kRimUv);
          const int32_t p1 = w.Add(EdgePoint(a, sa, c, sc, inner, inner), n, kRimUv);
          // The swapped arguments put q on the other face, while `along` still runs on the same
          // third axis; p0, p1, q1, q0 therefore go round the strip.
          const int32_t q1 = w.Add(EdgePoint(c, sc, a, sa, inner, inner), n, kRimUv);
          const int32_t q0 = w.Add(EdgePoint(c, sc, a, sa, -inner, inner), n, kRimUv);
          w.Triangle(p0, p1, q1, n);
          w.Triangle(p0, q1, q0, n);
        }
}

void AddCorners(MeshWriter& w, float inner) {
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3 n = Normalized({sx, sy, sz});
        // Each point lies on a different face, at that face's own corner. With bevel 0.08 the
        // all-positive corner joins (0.5, 0.42, 0.42), (0.42, 0.5, 0.42) and (0.42, 0.42, 0.5).
        const int32_t a = w.Add({sx * kHalf, sy * inner, sz * inner}, n, kRimUv);
        const int32_t b = w.Add({sx * inner, sy * kHalf, sz * inner}, n, kRimUv);
        const int32_t c = w.Add({sx * inner, sy * inner, sz * kHalf}, n, kRimUv);
        w.Triangle(a, b, c, n);
      }
}

}  // namespace

std::shared_ptr<Mesh> MakeDieMesh(float bevel) {
  auto mesh = std::make_shared<Mesh>();
  mesh->subMeshes.emplace_back();
  // The writer keeps a reference into subMeshes, so no submesh may be added while it is in use.
  MeshWriter w{*mesh, mesh->subMeshes.back()};
  // Bevel 0.5 gives inner 0: the faces shrink to points and the corner triangles form an
  // octahedron.
  const float inner = kHalf - std::clamp(bevel, 0.0f, kHalf);
  for (int32_t side = 1; side <= 6; ++side) AddFace(w, side, D6SideVector(side), inner);
  // At bevel 0 the faces already meet, and strips and corners would have no area.
  if (inner < kHalf) {
    AddEdges(w, inner);
    AddCorners(w, inner);
  }
  return mesh;
}

void DieMesh::OnCreate() {
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  if (!renderer) renderer = &gameObject().AddComponent<MeshRenderer>();
  // The mesh is built only here, so a later change of `bevel` does not alter it.
  renderer->mesh = MakeDieMesh(bevel);
}

}  // namespace sv
