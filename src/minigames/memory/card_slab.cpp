#include "minigames/memory/card_slab.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/game_object.h"

namespace sv {

namespace {

constexpr int kCornerSteps = 4;

// The outline of a rounded rectangle in the x/z plane, counter-clockwise seen from above (+y).
std::vector<Vec2> Outline(float w, float d, float r) {
  r = std::clamp(r, 0.0f, std::min(w, d) * 0.5f);
  const float hx = w * 0.5f - r, hz = d * 0.5f - r;
  const Vec2 centres[4] = {{hx, hz}, {-hx, hz}, {-hx, -hz}, {hx, -hz}};
  std::vector<Vec2> points;
  for (int corner = 0; corner < 4; ++corner)
    for (int s = 0; s <= kCornerSteps; ++s) {
      const float a = (static_cast<float>(corner) + static_cast<float>(s) / kCornerSteps) * std::numbers::pi_v<float> / 2;
      points.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  return points;
}

// A fan of triangles over the outline at height y; `up` orders them to face +y, else -y.
void AddCap(Mesh& m, std::vector<int32_t>& tris, const std::vector<Vec2>& outline, float y, float w, float d,
            bool up) {
  const auto centre = static_cast<int32_t>(m.vertices.size());
  // The face picture is seen from below once the card has turned half a turn about z, which
  // mirrors x: its u runs the other way.
  const auto uv = [&](Vec2 p) { return Vec2{up ? p.x / w + 0.5f : 0.5f - p.x / w, p.y / d + 0.5f}; };
  m.vertices.push_back({0, y, 0});
  m.uv.push_back(uv({0, 0}));
  for (const Vec2& p : outline) {
    m.vertices.push_back({p.x, y, p.y});
    m.uv.push_back(uv(p));
  }
  const auto n = static_cast<int32_t>(outline.size());
  for (int32_t i = 0; i < n; ++i) {
    const int32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % n;
    if (up) tris.insert(tris.end(), {centre, b, a});
    else tris.insert(tris.end(), {centre, a, b});
  }
}

void AddRim(Mesh& m, std::vector<int32_t>& tris, const std::vector<Vec2>& outline, float half) {
  const auto first = static_cast<int32_t>(m.vertices.size());
  for (const Vec2& p : outline) {
    m.vertices.push_back({p.x, half, p.y});
    m.vertices.push_back({p.x, -half, p.y});
    m.uv.push_back({0.02f, 0.02f});
    m.uv.push_back({0.02f, 0.02f});
  }
  const auto n = static_cast<int32_t>(outline.size());
  for (int32_t i = 0; i < n; ++i) {
    const int32_t a = first + 2 * i, b = first + 2 * ((i + 1) % n);
    tris.insert(tris.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace

std::shared_ptr<Mesh> CardSlab::Build() const {
  auto mesh = std::make_shared<Mesh>();
  mesh->subMeshes.resize(2);
  const std::vector<Vec2> outline = Outline(width, depth, cornerRadius);
  const float half = thickness * 0.5f;
  AddCap(*mesh, mesh->subMeshes[0], outline, half, width, depth, true);
  AddRim(*mesh, mesh->subMeshes[0], outline, half);
  AddCap(*mesh, mesh->subMeshes[1], outline, -half, width, depth, false);
  mesh->RecalculateNormals();
  return mesh;
}

void CardSlab::Inspect(FieldVisitor& v) {
  v.Field("width", width, Range(0.01, 100));
  v.Field("depth", depth, Range(0.01, 100));
  v.Field("thickness", thickness, Range(0, 10));
  v.Field("cornerRadius", cornerRadius, AtLeast(0));
}

void CardSlab::OnCreate() {
  if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) renderer->mesh = Build();
}

}  // namespace sv
