#include "platform/physics_data.h"

#include "platform/physics2d.h"
#include "platform/physics3d.h"
#include "platform/scene_builder.h"

namespace sv {
namespace {

void ReadColliderCommon(Collider2D& c, const DataReader& d) {
  c.isTrigger = d.Bool("isTrigger");
  c.offset = d.Vector2("offset");
  c.density = d.Float("density", 1);
  c.friction = d.Float("friction", 0.4f);
  c.bounciness = d.Float("bounciness", 0);
  c.enabled = d.Bool("enabled", true);
}

std::vector<Vec2> ReadPoints(const DataReader& d) {
  std::vector<Vec2> points;
  const auto* list = d.Raw("points");
  if (!list) return points;
  if (!list->is_array()) {
    d.Error("points", "expected a list of [x, y]");
    return points;
  }
  for (const auto& p : *list) {
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
      points.push_back({p[0].get<float>(), p[1].get<float>()});
    } else {
      d.Error("points", "expected a list of [x, y]");
      return {};
    }
  }
  if (points.size() < 3 || points.size() > 8) d.Error("points", "a polygon needs 3 to 8 points");
  return points;
}

}  // namespace

void RegisterPhysicsComponents(ComponentTypes& types) {
  types.Add("Rigidbody2D", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<Rigidbody2D>();
    c.bodyType = d.Enum("bodyType", BodyType2D::Dynamic,
                        {{"Dynamic", BodyType2D::Dynamic}, {"Kinematic", BodyType2D::Kinematic},
                         {"Static", BodyType2D::Static}});
    c.gravityScale = d.Float("gravityScale", 1);
    c.mass = d.Float("mass", 1);
    c.linearDamping = d.Float("linearDamping", 0);
    c.angularDamping = d.Float("angularDamping", 0.05f);
    c.fixedRotation = d.Bool("fixedRotation");
    c.simulated = d.Bool("simulated", true);
  });
  types.Add("BoxCollider2D", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<BoxCollider2D>();
    ReadColliderCommon(c, d);
    c.size = d.Vector2("size", {1, 1});
  });
  types.Add("CircleCollider2D", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<CircleCollider2D>();
    ReadColliderCommon(c, d);
    c.radius = d.Float("radius", 0.5f);
  });
  types.Add("PolygonCollider2D", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<PolygonCollider2D>();
    ReadColliderCommon(c, d);
    c.points = ReadPoints(d);
  });
  types.Add("Rigidbody3D", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& c = o.AddComponent<Rigidbody3D>();
    c.mass = d.Float("mass", 1);
    c.isKinematic = d.Bool("isKinematic");
    c.useGravity = d.Bool("useGravity", true);
    c.drag = d.Float("drag", 0);
    c.angularDrag = d.Float("angularDrag", 0.05f);
    c.maxAngularSpeed = d.Float("maxAngularSpeed", 7);
    c.friction = d.Float("friction", 0.5f);
    c.bounciness = d.Float("bounciness", 0);
    c.sleepThreshold = d.Float("sleepThreshold", 0.8f);
    c.sleepAngularThreshold = d.Float("sleepAngularThreshold", 1.0f);
  });
}

}  // namespace sv
