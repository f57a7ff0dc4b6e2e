/*
 * Moves one runner through two loops that meet in newVelocity: an endless sequence picks the
 * target speed, and the frame update eases Velocity towards it, advances newPos and writes that to
 * the object. The same step then drives the leg animations and the progress value from the
 * position reached. The frame update does nothing until the race has started, while the sequence
 * runs from first activation.
 */
#include "minigames/horserace/horse.h"

#include "minigames/horserace/game.h"
#include "minigames/horserace/race_rules.h"
#include "minigames/horserace/track_manager.h"
#include "platform/engine.h"

namespace sv {

namespace {
constexpr const char* kRunClip = "Run";
}  // namespace

Horse::Horse() : Place(kUnplaced) {}

Task Horse::OnFirstActivation() {
  newPos = gameObject().position();
  FindGait();
  // Started as a sequence of its own because it never returns; awaiting it here would keep this
  // task from finishing.
  StartSequence(velocityRandomizer());
  co_return;
}

Task Horse::velocityRandomizer() {
  for (;;) {
    newVelocity = engine().random().Range(kMinTargetSpeed, kMaxTargetSpeed);
    co_await Seconds(engine().random().Range(kMinHold, kMaxHold));
  }
}

void Horse::OnFrame() {
  Game* race = game.get();
  if (!race || !race->IsStarted) return;
  const float dt = engine().deltaTime();
  Velocity = VelocityStep(Velocity, newVelocity, dt);
  // newPos is the master copy of the position, so a move made to the object from elsewhere is
  // overwritten on the next race frame.
  newPos.x += Velocity * dt;
  GameObject& self = gameObject();
  self.SetPosition(newPos);
  const Vec3 p = self.position();
  // Scales the track width to world units: a width of 30 under a parent scaled by 2 ends the run
  // at x = 60.
  const float parentScaleX = self.parent() ? self.parent()->lossyScale().x : 1.0f;
  const TrackManager* track = trackManager.get();
  // Past the end of the track the runner stops for good; this frame's step still completes.
  if (track && p.x >= track->TrackWidth() * parentScaleX) enabled = false;
  collisionSphere.Center = {p.x, p.y};
  // At the default factor 0.5, a horse moving at 4 units per second plays its clips at speed 2.
  SetGaitSpeed(Velocity * AnimationSpeedDelta);
  MeasureProgress(p.x);
}

// The running animation is the body's; the legs' swings run beside it at the same speed. All of
// them loop from the start and stand still until the horse moves.
void Horse::FindGait() {
  for (GameObject* o : gameObject().Tree())
    if (auto ref = o->GetRef<Animation>()) gait_.push_back(ref);
  // An animator that is already set is kept; otherwise the first one found in the tree leads.
  if (!animator && !gait_.empty()) animator = gait_.front();
  for (const Ref<Animation>& a : gait_) {
    if (a->HasClip(kRunClip) && !a->IsPlaying()) a->Play(kRunClip);
    // Speed 0 holds the pose while the clip counts as playing, so starting the race only needs a
    // new speed.
    a->speed = 0;
  }
}

void Horse::SetGaitSpeed(float speed) {
  if (Animation* main = animator.get()) main->speed = speed;
  for (const Ref<Animation>& a : gait_)
    if (Animation* animation = a.get()) animation->speed = speed;
}

void Horse::MeasureProgress(float x) {
  Engine& e = engine();
  GameObject* start = e.FindWithTag("StartLine");
  GameObject* finish = e.FindWithTag("FinishLine");
  // Equal or reversed lines are refused too, since progress needs a positive distance between
  // them.
  if (!start || !finish || finish->position().x <= start->position().x) {
    if (!linesMissingLogged_)
      e.log().Warn("Horse race: no \"StartLine\" before a \"FinishLine\"; progress stays 0");
    linesMissingLogged_ = true;
    trackCompletionPercentage_ = 0;
    return;
  }
  trackCompletionPercentage_ = TrackProgress(collisionSphere.Radius, x, start->position().x, finish->position().x);
}

void Horse::Inspect(FieldVisitor& v) {
  v.Field("Name", Name);
  v.Field("TrackNumber", TrackNumber, AtLeast(0));
  v.Field("MinimapColor", MinimapColor);
  v.Field("AnimationSpeedDelta", AnimationSpeedDelta);
  v.Field("collisionSphere", collisionSphere);
  v.Field("game", game);
  v.Field("trackManager", trackManager);
  v.Field("Place", Place, kState);
  v.Field("Velocity", Velocity, kState);
  v.Field("newVelocity", newVelocity, kState);
  v.Field("newPos", newPos, kState);
  v.Field("animator", animator, kState);
  v.Field("TrackCompletionPercentage", trackCompletionPercentage_, kReadOnly);
}

}  // namespace sv
