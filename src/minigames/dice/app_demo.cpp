/*
 * Runs the dice scene, from the tap that throws two dice to the coins handed to the next scene.
 * UpdateRoll waits for a press in the play area and throws once; the flag that Throw sets blocks
 * further throws and tells Back that there is a result to pay. A second flag lets the win sound
 * play once when the dice have come to rest. Activation sets the gravity for the throw, and Back
 * replaces it on leaving.
 */
#include "minigames/dice/app_demo.h"

#include "minigames/dice/dice.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/dice/throw_force.h"
#include "platform/engine.h"
#include "platform/physics3d.h"
#include "platform/rendering.h"

namespace sv {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
}  // namespace

Task AppDemo::OnFirstActivation() {
  skin_ = GuiSkin::Default();
  for (const DiceSkinStyle& style : MainGUISkin) {
    GuiStyle& s = skin_.Edit(style.name);
    s.backgroundTexture = style.backgroundTexture;
    s.fixedHeight = style.fixedHeight;
  }
  const Vec2 screen = engine().screenSize();
  // Leaves a margin of 30 on every side: a screen of 800 x 600 gives a 740 x 540 area starting at
  // (30, 30).
  GameAreaRect = {30, 30, screen.x - 60, screen.y - 60};
  engine().Subsystem<PhysicsWorld3D>().SetGravity({0, kGravity, 0});
  if (GameObject* camera = engine().Find("camera")) {
    Cameraa = camera->ref();
    if (auto* c = camera->GetComponent<Camera>()) c->aspect = kCameraAspect;
  }
  // Nothing is awaited here; this statement is what makes the function a coroutine that can return
  // a Task.
  co_return;
}

Vec3 AppDemo::Force() {
  const Vec3 p = spawnPoint ? spawnPoint->position() : Vec3{};
  Random& random = engine().random();
  // Drawn in separate declarators, which fixes their order. As arguments of one call they could be
  // evaluated in any order, and a seed would not settle the throw.
  const float r1 = random.Value(), r2 = random.Value(), r3 = random.Value();
  return ThrowForce(p, r1, r2, r3);
}

void AppDemo::UpdateRoll() {
  const bool rolling = DiceState(engine()).rolling;
  if (canPlayWinAudio && !rolling && WinAudio) {
    canPlayWinAudio = false;
    WinAudio->Play();
    SetShown(TapHereText, false);
  }
  if (diceRolledFlag) return;
  if (GameObject* spawn = engine().Find("spawnPoint")) spawnPoint = spawn->ref();
  Input& input = engine().input();
  if (!input.PointerPressedThisFrame()) return;
  // This call also hides the tap hint, so a press outside the play area removes it too.
  const Vec2 p = GuiMousePosition();
  // The area is tested in GUI coordinates, but the back button needs the raw pointer position
  // because it is found by a ray through the screen.
  if (PointInRect(p, GameAreaRect) && !rolling && !TapIsOnBackButton(input.PointerPosition())) Throw();
}

void AppDemo::Throw() {
  diceRolledFlag = true;
  canPlayWinAudio = true;
  Engine& e = engine();
  // Dice of an earlier visit can still be registered, so they are cleared before the new ones are
  // rolled.
  Dice::Clear(e);
  const Vec3 from = spawnPoint ? spawnPoint->position() : Vec3{};
  Dice::Roll(e, "2d6", DieType, from, Force());
  if (RollAudio) RollAudio->Play();
}

bool AppDemo::TapIsOnBackButton(Vec2 screen) const {
  const GameObject* back = backButton.get();
  Camera* camera = engine().MainCamera();
  if (!back || !camera) return false;
  const auto hit = engine().Raycast(camera->ScreenPointToRay(screen), camera->farClip);
  // Only the object the ray reports counts, so a button hidden behind another object is not
  // tapped.
  return hit && hit->object == back;
}

Vec2 AppDemo::GuiMousePosition() {
  SetShown(TapHereText, false);
  const Vec2 pointer = engine().input().PointerPosition();
  Camera* camera = engine().MainCamera();
  if (!camera) return pointer;
  const Vec2 v = camera->ScreenToViewportPoint(pointer);
  const Rect px = camera->PixelRect();
  // Viewport y grows upwards and GUI y downwards, hence the flip: at a height of 600, a viewport y
  // of 0.75 becomes 150.
  return {v.x * px.w, (1 - v.y) * px.h};
}

bool AppDemo::PointInRect(Vec2 p, Rect r) {
  return r.x <= p.x && p.x <= r.x + r.w && r.y <= p.y && p.y <= r.y + r.h;
}

void AppDemo::Back() {
  Engine& e = engine();
  // Leaving while the dice roll would pay nothing for a throw already made: wait until they rest.
  if (DiceState(e).rolling) return;
  // The registry outlives the scene: a visit without a throw would pay an earlier visit's dice.
  MemoryScore::coins(e) = diceRolledFlag ? static_cast<float>(Dice::Value(e, "")) : 0.0f;
  // The physics world belongs to the engine, so this scene's gravity would otherwise stay in force
  // after it is left.
  e.Subsystem<PhysicsWorld3D>().SetGravity({0, kLeaveGravity, 0});
  e.LoadScene("Reelhaven");
}

void DiceSkinStyle::Inspect(FieldVisitor& v) {
  v.Field("name", name);
  v.Field("backgroundTexture", backgroundTexture);
  v.Field("fixedHeight", fixedHeight, AtLeast(0));
}

void AppDemo::Inspect(FieldVisitor& v) {
  v.Field("DieType", DieType);
  v.Field("MainGUISkin", MainGUISkin);
  v.Field("endText", endText);
  v.Field("startText", startText);
  v.Field("scoreText", scoreText);
  v.Field("TapHereText", TapHereText);
  v.Field("ScoreMultiplierTexture", ScoreMultiplierTexture);
  v.Field("WinAudio", WinAudio);
  v.Field("RollAudio", RollAudio);
  v.Field("backButton", backButton);
  v.Field("diceRolledFlag", diceRolledFlag, kState);
  v.Field("canPlayWinAudio", canPlayWinAudio, kState);
  v.Field("native_width", native_width, AtLeast(1));
  v.Field("native_height", native_height, AtLeast(1));
  v.Field("Cameraa", Cameraa, kState);
  v.Field("spawnPoint", spawnPoint, kState);
}

}  // namespace sv
