#pragma once
// One runner of the horse race. While the race runs it eases its speed towards a target that
// changes at random intervals, moves along x, stops for good once it reaches the end of the track,
// lets its running animation follow its speed and measures its progress from the start line to
// the finish line (the objects tagged "StartLine" and "FinishLine").
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class Game;
class TrackManager;

// A 2D centre and a radius: the runner's front reaches `Radius` beyond its position.
struct Sphere2 {
  Vec2 Center;
  float Radius = 0;
  void Inspect(FieldVisitor& v) {
    v.Field("Center", Center, kState);
    v.Field("Radius", Radius);
  }
};

class Horse final : public Component {
  SV_COMPONENT(Horse)
 public:
  static constexpr float kMinTargetSpeed = 1.75f, kMaxTargetSpeed = 4.0f;
  static constexpr float kMinHold = 1.15f, kMaxHold = 3.25f;

  Color MinimapColor;            // the marker's colour in the progress strip
  float Velocity = 0;            // units per second
  float AnimationSpeedDelta = 0.5f;
  int32_t Place;                 // kUnplaced until the horse finishes
  std::string Name;
  int32_t TrackNumber = 0;       // the number on its saddle cloth, button and strip marker; 0: none
  Vec3 newPos;
  Ref<Animation> animator;       // the running animation (the first in the horse's tree)
  Ref<Game> game;
  Sphere2 collisionSphere;
  Ref<TrackManager> trackManager;
  float newVelocity = 0;         // the speed Velocity moves towards

  Horse();
  float TrackCompletionPercentage() const { return trackCompletionPercentage_; }

  Task OnFirstActivation() override;
  void OnFrame() override;
  // Forever: a new target speed, then a random hold.
  Task velocityRandomizer();

  void Inspect(FieldVisitor& v) override;

 private:
  void FindGait();
  void SetGaitSpeed(float speed);
  void MeasureProgress(float x);
  std::vector<Ref<Animation>> gait_;
  float trackCompletionPercentage_ = 0;
  bool linesMissingLogged_ = false;
};

}  // namespace sv
