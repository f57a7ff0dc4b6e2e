/*
 * Moves the camera in two phases: it stands still until the horse's x reaches its own, snaps to
 * it, and from the next frame on chases it with a limited change of speed. Only x changes, since
 * tmpVec starts each frame as the camera's position. The finish check comes last, so an overshoot
 * is pulled back before the component turns itself off.
 */
#include "minigames/horserace/camera_follow_horse.h"

#include <cmath>

#include "platform/engine.h"

namespace sv {

namespace {
constexpr float kSpeedChangeShare = 0.3f;
}  // namespace

// Takes the speed that would close the gap within this frame, minus the current one. With a gap of
// 1, a frame of 0.1 s, speed 5 and limit 1.5, 10 - 5 = 5 is cut to 1.5.
float CameraFollowHorse::SpeedChange(float horseX, float cameraX, float speed, float frameTime, float limit) {
  float d = (horseX - cameraX) / frameTime - speed;
  if (std::fabs(d) > limit) d = std::copysign(limit, d);
  return d;
}

void CameraFollowHorse::OnFrame() {
  GameObject* horse = HorseTransform.get();
  if (!horse) return;
  GameObject& camera = gameObject();
  tmpVec = camera.position();
  const float horseX = horse->position().x;
  if (startFollowing) {
    Follow(horseX, engine().deltaTime());
  } else if (horseX >= camera.position().x) {
    startFollowing = true;
    tmpVec.x = horseX;
    camera.SetPosition(tmpVec);
  }
  if (GameObject* finish = engine().FindWithTag("FinishLine"); finish && camera.position().x >= finish->position().x) {
    tmpVec.x = finish->position().x;
    camera.SetPosition(tmpVec);
    enabled = false;
  }
}

void CameraFollowHorse::Follow(float horseX, float dt) {
  maxSpeedChange = cameraSpeed * kSpeedChangeShare;
  currentSpeedChange = SpeedChange(horseX, tmpVec.x, cameraSpeed, dt, maxSpeedChange);
  cameraSpeed += currentSpeedChange;
  tmpVec.x += cameraSpeed * dt;
  gameObject().SetPosition(tmpVec);
}

void CameraFollowHorse::Inspect(FieldVisitor& v) {
  v.Field("cameraSpeed", cameraSpeed, AtLeast(0));
  v.Field("HorseTransform", HorseTransform, kState);
  v.Field("tmpVec", tmpVec, kState);
  v.Field("startFollowing", startFollowing, kState);
  v.Field("maxSpeedChange", maxSpeedChange, kState);
  v.Field("currentSpeedChange", currentSpeedChange, kState);
}

}  // namespace sv
