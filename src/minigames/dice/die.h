#pragma once
// Die: the component on each thrown die. While its rigid body is still, it reads the side facing
// up: a ray cast straight down onto its own collider gives the top point in the die's own
// coordinates, and the side whose vector lies nearest to it (within validMargin on every axis)
// is the value. A die that comes to rest leaning on an edge or the rail, where no side qualifies,
// is nudged until one does; a die read as it lies (it never came to rest) shows its nearest side.
// Die_d6 and Die_d10 give the side vectors; the plain Die has none.
#include <cstdint>

#include "platform/component.h"

namespace sv {

class Rigidbody3D;

class Die : public Component {
  SV_COMPONENT(Die)
 public:
  int32_t value = 0;          // the side facing up; 0 until read
  Vec3 localHitNormalized;    // the top point in the die's own coordinates, normalised
  float validMargin = 0.45f;  // how far from a side vector, per axis, the top point may lie

  // The rigid body still moves: speed squared or angular speed squared at least 0.1 on one of
  // the last few frames (a die at the top of a bounce is still for an instant). A die without a
  // rigid body never rolls.
  bool rolling() const;
  // Casts the ray down onto the die's own collider; on a hit sets localHitNormalized and returns
  // true, otherwise leaves everything as it was.
  bool localHit();
  // Sets `value` from localHitNormalized: the qualifying side nearest to it, or 0 (once the die
  // is read as it lies: the nearest side, qualifying or not).
  void GetValue();
  // v - validMargin < t < v + validMargin.
  bool valid(float t, float v) const;
  // The vector of side `side` in the die's own coordinates; the zero vector for no such side.
  virtual Vec3 HitVector(int32_t side) const;

  // Reads the die as it lies even while it moves (a die that never came to rest).
  void ForceRead() { forceRead_ = true; }
  bool givenUp() const { return forceRead_; }

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

 private:
  // Pops a die that rests with no side up off its edge, so it settles on a side.
  void Nudge(Rigidbody3D& body);
  int32_t stillFrames_ = 0;  // frames in a row the body has been under the threshold
  int32_t nudges_ = 0;
  bool forceRead_ = false;
};

}  // namespace sv
