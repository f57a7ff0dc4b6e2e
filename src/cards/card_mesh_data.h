#pragma once
// The geometry of one card build: one sub-mesh per texture, each with its own vertex,
// texture-coordinate, colour and triangle lists, and the material that draws it.
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/assets.h"
#include "platform/geometry.h"

namespace sv {

struct CardSubMesh {
  std::vector<Vec3> VertexList;   // card-local positions
  std::vector<int32_t> IndexList; // triangles, counted from this sub-mesh's first vertex
  std::vector<Vec2> TexCoords;
  std::vector<Color> Colors;

  // Appends one vertex to the three vertex lists together.
  void AddVertex(Vec3 v, Vec2 uv, Color color) {
    VertexList.push_back(v);
    TexCoords.push_back(uv);
    Colors.push_back(color);
  }
  void AddTriangle(int32_t a, int32_t b, int32_t c) { IndexList.insert(IndexList.end(), {a, b, c}); }
  int32_t VertexCount() const { return static_cast<int32_t>(VertexList.size()); }
};

struct CardMeshData {
  std::vector<MaterialPtr> Materials;  // material i draws sub-mesh i
  std::deque<CardSubMesh> MeshList;    // a deque: sub-meshes handed out stay where they are

  CardSubMesh& NewSubMesh(MaterialPtr mat) {
    Materials.push_back(std::move(mat));
    return MeshList.emplace_back();
  }
  std::vector<Vec3> GetCombinedVertices() const;
  std::vector<Vec2> GetCombinedTexCoords() const;
  std::vector<Color> GetCombinedColors() const;
};

}  // namespace sv
