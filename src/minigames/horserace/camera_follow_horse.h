#pragma once
// The race camera. Once the player's horse is set it waits until the horse reaches it, then
// follows it along x at a speed that may change by at most 0.3 x its current value per frame, and
// stops for good at the finish line.
#include "platform/component.h"
#include "platform/game_object.h"

namespace sv {

class CameraFollowHorse final : public Component {
  SV_COMPONENT(CameraFollowHorse)
 public:
  Ref<GameObject> HorseTransform;  // the horse to follow; unset until the race starts
  Vec3 tmpVec;
  bool startFollowing = false;
  float cameraSpeed = 5;           // units per second along x
  float maxSpeedChange = 1.5f;     // 0.3 x cameraSpeed
  float currentSpeedChange = 0;

  void OnFrame() override;
  // The speed change towards matching the horse this frame, limited to `limit` either way.
  static float SpeedChange(float horseX, float cameraX, float speed, float frameTime, float limit);
  void Inspect(FieldVisitor& v) override;

 private:
  void Follow(float horseX, float dt);
};

}  // namespace sv
