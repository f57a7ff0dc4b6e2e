/*
 * Joins one vertex attribute of all sub-meshes end to end, in sub-mesh order, so equal positions
 * in the three results describe the same vertex.
 */
#include "cards/card_mesh_data.h"

namespace sv {
namespace {

// The triangle lists are not joined here; their indices still count from their own sub-mesh's
// first vertex.
template <typename T>
std::vector<T> Combined(const std::deque<CardSubMesh>& meshes, std::vector<T> CardSubMesh::*list) {
  std::vector<T> out;
  for (const CardSubMesh& m : meshes) out.insert(out.end(), (m.*list).begin(), (m.*list).end());
  return out;
}

}  // namespace

std::vector<Vec3> CardMeshData::GetCombinedVertices() const { return Combined(MeshList, &CardSubMesh::VertexList); }
std::vector<Vec2> CardMeshData::GetCombinedTexCoords() const { return Combined(MeshList, &CardSubMesh::TexCoords); }
std::vector<Color> CardMeshData::GetCombinedColors() const { return Combined(MeshList, &CardSubMesh::Colors); }

}  // namespace sv
