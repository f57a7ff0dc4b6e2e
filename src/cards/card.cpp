/*
 * Builds a card's mesh once, through TryBuild or the first OnFrame, and hands it to the object's
 * MeshRenderer. GetMesh sorts shapes into one sub-mesh per texture, and Fill joins the sub-meshes
 * into one mesh. Materials are shared between cards through a process-wide memory of the last one
 * made. SetFlyTarget only records a flight; OnFrame advances it.
 */
#include "cards/card.h"

#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {
namespace {

// The builder's process-wide memory of its last material.
struct CardMaterialMemory {
  MaterialPtr last;
};

}  // namespace

// Returned by reference so that GetMesh can replace the remembered material for the cards built
// next.
MaterialPtr& Card::LastMat(Engine& engine) { return engine.process().Get<CardMaterialMemory>().last; }

bool Card::IsValid() const {
  const CardStock* stock = Stock();
  return Definition && Atlas() && stock && stock->DefaultMaterial;
}

void Card::TryBuild() {
  // Lets a caller have the mesh before the first frame; OnFrame then finds m_built set and does
  // not build again.
  if (m_built) return;
  Rebuild();
  m_built = true;
}

void Card::SetFlyTarget(Vec3 source, Vec3 target, float duration) {
  m_flying = true;
  // The flight is timed from this call, and a call during a flight replaces it.
  m_flyTime = static_cast<float>(engine().time());
  m_flyDuration = duration;
  m_flySource = source;
  m_flyTarget = target;
}

Card::SubMesh* Card::GetMesh(CardMesh& card, TextureTable& table, const CardShape* shape) const {
  if (!shape) return nullptr;
  if (auto it = table.find(shape->Image); it != table.end()) return it->second;
  // Needs a stock with a default material, which IsValid checks; neither is tested here.
  const MaterialPtr& templ = Stock()->DefaultMaterial;
  MaterialPtr& last = LastMat(engine());
  // Only the last material is remembered: building textures A, A, B, A makes three materials, the
  // first shared by two sub-meshes. The template is copied, so setting the texture leaves it
  // unchanged.
  if (!last || last->texture != shape->Image || last->shader != templ->shader) {
    last = std::make_shared<Material>(*templ);
    last->texture = shape->Image;
  }
  SubMesh* made = &card.NewSubMesh(last);
  // The table holds the address, so the sub-mesh must not move while the table is in use.
  table[shape->Image] = made;
  return made;
}

Mesh& Card::SetupMesh() {
  auto* renderer = gameObject().GetComponent<MeshRenderer>();
  if (!renderer) renderer = &gameObject().AddComponent<MeshRenderer>();
  // A card's layers lie 0.01 apart and are listed back to front: drawn in that order.
  renderer->depthSortTriangles = false;
  // A new mesh for each build, so nothing of the previous one is left behind.
  renderer->mesh = std::make_shared<Mesh>();
  return *renderer->mesh;
}

void Card::Fill(const CardMesh& card) {
  Mesh& mesh = SetupMesh();
  mesh.vertices = card.GetCombinedVertices();
  mesh.uv = card.GetCombinedTexCoords();
  mesh.colors = card.GetCombinedColors();
  int32_t offset = 0;
  for (const SubMesh& sub : card.MeshList) {
    std::vector<int32_t> triangles = sub.IndexList;
    // Sub-mesh indices start at 0, but the vertices share one array. After a first sub-mesh of 4
    // vertices, indices 0 to 3 of the second become 4 to 7. This needs the combined arrays to
    // follow the order of MeshList.
    for (int32_t& index : triangles) index += offset;
    mesh.subMeshes.push_back(std::move(triangles));
    offset += sub.VertexCount();
  }
  mesh.RecalculateBounds();
  mesh.RecalculateNormals();
  gameObject().GetComponent<MeshRenderer>()->materials = card.Materials;
}

void Card::OnFrame() {
  if (!m_built) {
    Rebuild();
    m_built = true;
  }
  if (m_flying) StepFlight();
}

int32_t Card::vertexCount() const {
  const auto* renderer = gameObject().GetComponent<MeshRenderer>();
  // Zero until a renderer with a mesh exists, so it can be asked before the build.
  return renderer && renderer->mesh ? static_cast<int32_t>(renderer->mesh->vertices.size()) : 0;
}

int32_t Card::subMeshCount() const {
  const auto* renderer = gameObject().GetComponent<MeshRenderer>();
  return renderer && renderer->mesh ? static_cast<int32_t>(renderer->mesh->subMeshes.size()) : 0;
}

void Card::Inspect(FieldVisitor& v) {
  int32_t vertices = vertexCount(), subMeshes = subMeshCount();
  v.Field("vertexCount", vertices, kReadOnly);
  v.Field("subMeshCount", subMeshes, kReadOnly);
  v.Field("m_built", m_built, kState);
  v.Field("m_flying", m_flying, kState);
  v.Field("m_flyDuration", m_flyDuration, kState);
}

}  // namespace sv
