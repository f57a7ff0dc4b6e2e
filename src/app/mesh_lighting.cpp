/*
 * Turns directional lights into a colour factor for surfaces and into flat shadow polygons.
 * GatherLighting collects the suns that Shade and AddMeshShadows read. A shadow comes from sliding
 * the mesh's vertices along the light onto the plane, projecting them to the screen and filling
 * their convex hull twice, so a concave mesh casts the shadow of its hull.
 */
#include "app/mesh_lighting.h"

#include <algorithm>

#include "app/scene_drawables.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

namespace {
constexpr float kShadowSoftEdge = 1.12f;  // the outer, fainter shadow is this much larger
constexpr float kMinLightDrop = 0.05f;    // lights more level than this cast no shadow

float Cross2(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a convex outline, since the triangles share its first point: four points give 0,1,2 and
// 0,2,3. Indices start after the vertices already in the item, so two fans can share it.
void AddFan(DrawItem& item, const std::vector<Vec2>& hull, Vec2 centre, float grow, SDL_Color color) {
  const int base = static_cast<int>(item.vertices.size());
  for (const Vec2& p : hull) DrawList::AddVertex(item, centre + (p - centre) * grow, {}, color);
  for (int i = 1; i + 1 < static_cast<int>(hull.size()); ++i)
    for (int k : {0, i, i + 1}) item.indices.push_back(base + k);
}
}  // namespace

Color SceneLighting::Shade(Vec3 normal) const {
  if (suns.empty()) return {};
  Color c{kAmbient, kAmbient, kAmbient, 1};
  for (const Sun& s : suns) {
    // The dot product is negative on a surface facing the light. One white sun of intensity 1 with
    // a dot of -0.5 gives 0.45 + 0.5 = 0.95; facing away adds nothing.
    const float facing = std::max(0.0f, -Dot(normal, s.direction)) * s.intensity;
    c.r += facing * s.color.r;
    c.g += facing * s.color.g;
    c.b += facing * s.color.b;
  }
  return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), 1};
}

SceneLighting GatherLighting(const Engine& engine) {
  SceneLighting lighting;
  for (GameObject* o : engine.Objects()) {
    if (o->destroyed() || !o->ActiveInHierarchy()) continue;
    for (const Light* l : o->GetComponents<Light>())
      if (l->enabled && l->type == LightType::Directional)
        lighting.suns.push_back({Normalized(o->TransformDirection({0, 0, 1})), l->color, l->intensity,
                                 Clamp01(l->shadowStrength), l->shadowHeight});
  }
  return lighting;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<Vec2> hull(2 * points.size());
  // Points that make no left turn are popped, so duplicates and points along a straight edge drop
  // out.
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The walk ends on its starting point, so that repeat is cut. Points on one line leave two,
  // which AddMeshShadows skips.
  hull.resize(k - 1);
  return hull;
}

void AddMeshShadows(const MeshRenderer& r, const SceneLighting& lighting, DrawContext& c) {
  if (!r.mesh || r.mesh->vertices.empty()) return;
  const GameObject& o = r.gameObject();
  for (const SceneLighting::Sun& sun : lighting.suns) {
    if (sun.shadowStrength <= 0 || sun.direction.y > -kMinLightDrop) continue;
    std::vector<Vec2> screen;
    screen.reserve(r.mesh->vertices.size());
    Vec3 centre;
    for (const Vec3& local : r.mesh->vertices) {
      const Vec3 p = o.TransformPoint(local);
      // Follows the light to the plane: from height 2 to plane 0 along (0.6, -0.8, 0) the point
      // moves 1.5 in x. The drop limit above keeps this divisor away from zero.
      const Vec3 onPlane = p - sun.direction * ((p.y - sun.shadowHeight) / sun.direction.y);
      screen.push_back(c.view.WorldToScreen(onPlane));
      centre += onPlane;
    }
    centre = centre * (1.0f / static_cast<float>(screen.size()));
    const std::vector<Vec2> hull = ConvexHull(std::move(screen));
    if (hull.size() < 3) continue;
    DrawItem& item = c.list.Add(r.sortingOrder, c.view.ToView(centre).z, nullptr);
    item.layer = -1;
    const Vec2 middle = c.view.WorldToScreen(centre);
    AddFan(item, hull, middle, kShadowSoftEdge, ToSdlColor({0, 0, 0, sun.shadowStrength * 0.45f}));
    AddFan(item, hull, middle, 1, ToSdlColor({0, 0, 0, sun.shadowStrength * 0.6f}));
  }
}

}  // namespace sv
