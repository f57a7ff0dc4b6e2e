/*
 * Drives the showcase through links to scene objects, where a link left empty skips that part. The
 * star mesh is built at creation, the blink sequence starts on first activation, and the frame and
 * GUI passes turn the spinner and draw the popup.
 */
#include "flow/engine_check.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/rendering.h"

namespace sv {

namespace {
// A gold star-shaped fan with a colour per vertex: exercises meshes with vertex colours.
std::shared_ptr<Mesh> StarMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices.push_back({0, 0, 0});
  mesh->colors.push_back({1, 0.95f, 0.6f, 1});
  mesh->uv.push_back({0.5f, 0.5f});
  constexpr int kPoints = 10;
  // Vertex 0 is the centre and the rim takes 11 more, the last repeating the first so that the fan
  // closes: the final triangle is {0, 10, 11}.
  for (int i = 0; i <= kPoints; ++i) {
    // The added quarter turn puts the first tip straight up, at (0, 1). Even steps are tips of
    // radius 1 and odd ones notches of 0.45, which makes five tips.
    const float angle = 3.14159265f * 2 * i / kPoints + 3.14159265f / 2;
    const float r = (i % 2 == 0) ? 1.0f : 0.45f;
    mesh->vertices.push_back({std::cos(angle) * r, std::sin(angle) * r, 0});
    mesh->colors.push_back(i % 2 == 0 ? Color{0.96f, 0.77f, 0.26f, 1} : Color{0.72f, 0.53f, 0.17f, 1});
    // Maps positions from -1..1 to texture coordinates 0..1, so the top tip (0, 1) gets (0.5, 1).
    mesh->uv.push_back({0.5f + std::cos(angle) * r * 0.5f, 0.5f + std::sin(angle) * r * 0.5f});
  }
  std::vector<int32_t> tris;
  for (int i = 1; i <= kPoints; ++i) tris.insert(tris.end(), {0, i, i + 1});
  mesh->subMeshes.push_back(tris);
  mesh->RecalculateNormals();
  return mesh;
}
}  // namespace

void EngineCheckShowcase::OnCreate() {
  if (GameObject* o = meshObject.get()) {
    auto* renderer = o->GetComponent<MeshRenderer>();
    if (!renderer) renderer = &o->AddComponent<MeshRenderer>();
    renderer->mesh = StarMesh();
    if (renderer->materials.empty()) renderer->materials.push_back(MakeMaterial());
  }
}

Task EngineCheckShowcase::OnFirstActivation() {
  engine().log().Info("EngineCheck started");
  StartSequence(Blink());
  co_return;
}

Task EngineCheckShowcase::Blink() {
  // The count rises at each switch, whether it shows or hides, and even with no blinker linked. A
  // full off-and-on cycle therefore adds 2.
  while (true) {
    co_await Seconds(0.5f);
    if (GameObject* o = blinker.get()) o->SetActive(!o->activeSelf());
    ++blinks;
  }
}

void EngineCheckShowcase::OnFrame() {
  if (GameObject* o = spinner.get())
    o->transform.localRotation = o->transform.localRotation * Quat::Euler(0, 0, degreesPerSecond * engine().deltaTime());
}

void EngineCheckShowcase::OnGui(Gui& gui) {
  const Vec2 screen = gui.ScreenSize();
  // The layout below is written for a 480 by 800 screen and stretched to the real one: at 960 by
  // 1600 both axes scale by 2.
  gui.SetMatrix({screen.x / 480, screen.y / 800, 1});
  gui.BeginGroup({90, 660, 300, 124});
  gui.Box({0, 0, 300, 124}, "Engine check");
  // A copy of the skin's style, so centring this label leaves other labels as they were.
  GuiStyle centred = gui.Skin().Get("label");
  centred.alignment = GuiAlign::MiddleCenter;
  gui.Label({0, 26, 300, 28}, "Blinks: " + std::to_string(blinks), &centred);
  if (gui.Button({75, 62, 150, 46}, "Play Sound")) {
    ++soundPresses;
    if (auto* audio = gameObject().GetComponent<AudioSource>()) audio->Play();
    engine().log().Info("EngineCheck sound");
  }
  gui.EndGroup();
}

void EngineCheckShowcase::Inspect(FieldVisitor& v) {
  v.Field("degreesPerSecond", degreesPerSecond);
  v.Field("spinner", spinner);
  v.Field("blinker", blinker);
  v.Field("mesh", meshObject);
  v.Field("blinks", blinks, kState);
  v.Field("soundPresses", soundPresses, kState);
}

void RegisterEngineCheckComponents(ComponentTypes& types) { types.Add<EngineCheckShowcase>(); }

}  // namespace sv
