#pragma once
// Card: turns one card definition into a mesh on its own object (paper with rounded corners,
// pictures or pips, corner indices, a back wound the other way) and flies it from one place to
// another while turning it face up. Geometry is grouped by texture: one sub-mesh and one
// material per texture, the materials copies of the stock's template.
#include <map>
#include <memory>
#include <string>

#include "cards/card_def.h"
#include "cards/card_layout.h"
#include "cards/card_mesh_data.h"
#include "platform/component.h"

namespace sv {

struct Mesh;

class Card final : public Component {
  SV_COMPONENT(Card)
 public:
  using SubMesh = CardSubMesh;
  using CardMesh = CardMeshData;
  // Texture art name -> its sub-mesh, for the build in progress.
  using TextureTable = std::map<std::string, SubMesh*>;

  // One pip mask per pattern 0 to 10: bit i set means a pip at patternPos[i].
  static constexpr int32_t patternBits[11] = {0, 128, 8194, 8322, 20485, 20613, 20805, 20821, 21845, 23213, 121389};
  // Pip positions in units of the inner rectangle (x left to right, y top to bottom).
  static constexpr Vec2 patternPos[17] = {
      {0.25f, 0.1f}, {0.5f, 0.1f},  {0.75f, 0.1f}, {0.25f, 0.4f}, {0.5f, 0.3f},  {0.75f, 0.4f},
      {0.25f, 0.5f}, {0.5f, 0.5f},  {0.75f, 0.5f}, {0.25f, 0.6f}, {0.5f, 0.7f},  {0.75f, 0.6f},
      {0.25f, 0.9f}, {0.5f, 0.9f},  {0.75f, 0.9f}, {0.5f, 0.25f}, {0.5f, 0.75f}};
  // The material the builder made most recently in this process; reused when it fits.
  static MaterialPtr& LastMat(Engine& engine);

  std::shared_ptr<const CardDef> Definition;  // what the card shows
  bool m_built = false;     // a build has been attempted
  bool m_flying = false;    // a flight is in progress
  float m_flyTime = 0;      // engine time the flight started, seconds
  float m_flyDuration = 0;  // seconds
  Vec3 m_flySource, m_flyTarget;  // world positions

  CardAtlas* Atlas() const { return Definition ? Definition->Atlas.get() : nullptr; }
  CardStock* Stock() const { return Definition ? Definition->Stock.get() : nullptr; }

  // Builds the mesh from Definition again (a new mesh every call).
  void Rebuild();
  // Rebuilds once: only while m_built is false.
  void TryBuild();
  // Starts a flight from `source` to `target` (world positions) lasting `duration` seconds.
  void SetFlyTarget(Vec3 source, Vec3 target, float duration);
  // Definition, its atlas, its stock and the stock's template material are all set.
  bool IsValid() const;

  // Red for "Heart" and "Diamond", black for anything else.
  static Color GetSymbolColor(const std::string& shape);
  // The texture coordinate of the point (tu, tv) inside the shape's rectangle.
  static Vec2 UV(const CardShape& shape, float tu, float tv);
  // Adds one white vertex.
  static void VertexUV(SubMesh& data, const CardShape& shape, Vec3 pos, Vec2 uv);

  // --- Geometry primitives; triangles count from the sub-mesh's vertex count before the call.
  // A quad centred on `pos` with half-extent `size`, mapped upright.
  static void Square(SubMesh& data, const CardShape& shape, Vec3 pos, Vec2 size, Color color);
  // A quad v0..v3 (clockwise from the top-left) mapped upright, mirrored or turned.
  static void Square4(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Color color,
                      bool vflip, bool hflip);
  // A fan of three triangles around v4 over v0..v3.
  static void Square5(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Vec3 v4,
                      Color color, bool flip);
  // A rounded corner: a fan around v0 from v1 over the stock's Smooth arc points to v2.
  void BuildCorner3(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2) const;
  // The sub-mesh of the shape's texture in this build (made with a material when new); nullptr
  // for no shape.
  SubMesh* GetMesh(CardMesh& card, TextureTable& table, const CardShape* shape) const;
  // Gives the object a mesh renderer when it has none and a new mesh; returns the mesh.
  Mesh& SetupMesh();

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;
  // Vertices and sub-meshes of the current mesh (0 before a build).
  int32_t vertexCount() const;
  int32_t subMeshCount() const;

 private:
  void BuildBody(CardMesh& card, TextureTable& table, const CardShape& paper, const CardLayout& l) const;
  void BuildFace(CardMesh& card, TextureTable& table, const CardShape* symbol, const CardLayout& l) const;
  void BuildPips(SubMesh& data, const CardShape& symbol, const CardLayout& l) const;
  void BuildIndices(CardMesh& card, TextureTable& table, const CardShape* symbol, const CardLayout& l) const;
  void BuildBack(CardMesh& card, TextureTable& table, const CardShape& paper, const CardLayout& l) const;
  void Fill(const CardMesh& card);
  void StepFlight();
};

}  // namespace sv
