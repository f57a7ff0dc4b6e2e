#pragma once
// Light on 3D meshes whose material is lit: the scene's directional lights shade each triangle by
// how squarely it faces them (over a fixed ambient share), and a light with a shadow strength
// casts the mesh's shadow onto its horizontal shadow plane as a soft dark polygon.
#include <vector>

#include "platform/geometry.h"

namespace sv {

class Engine;
class MeshRenderer;
struct DrawContext;

struct SceneLighting {
  struct Sun {
    Vec3 direction;  // where the light travels, unit length
    Color color;
    float intensity = 1;
    float shadowStrength = 0;
    float shadowHeight = 0;
  };
  static constexpr float kAmbient = 0.45f;
  std::vector<Sun> suns;

  // The colour factor of a surface whose world normal is `normal`; white without lights.
  Color Shade(Vec3 normal) const;
};

// The enabled directional lights of the active objects.
SceneLighting GatherLighting(const Engine& engine);

// Adds the shadows of a lit mesh under every shadow-casting light, drawn before the mesh's own
// sorting order's pictures.
void AddMeshShadows(const MeshRenderer& mesh, const SceneLighting& lighting, DrawContext& c);

// Screen-space convex hull (counter-clockwise) of `points`.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace sv
