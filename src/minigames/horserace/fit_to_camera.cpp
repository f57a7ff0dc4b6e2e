/*
 * Sizes and places a background once from the camera's view; if either is absent it warns and
 * changes nothing.
 */
#include "minigames/horserace/fit_to_camera.h"

#include <algorithm>

#include "platform/engine.h"

namespace sv {

// The larger of the width and height ratios covers both ways. A 10 x 5 picture with o = 5 on a
// 1920 x 1080 screen gives 1.78 and 2, so the scale is 2.
float FitToCamera::CoverScale(float bw, float bh, float o, float screenW, float screenH) {
  if (bw <= 0 || bh <= 0 || screenH <= 0) return 1;
  return std::max((2 * o / screenH * screenW) / bw, 2 * o / bh);
}

void FitToCamera::Inspect(FieldVisitor& v) { v.Field("BgSprite", BgSprite); }

void FitToCamera::OnCreate() {
  SpriteRenderer* bg = BgSprite.get();
  Camera* camera = engine().MainCamera();
  if (!bg || !camera) {
    engine().log().Warn("Horse race: no background or camera to fit");
    return;
  }
  const float bw = bg->sprite.size.x, bh = bg->sprite.size.y, o = camera->orthographicSize;
  const Vec2 screen = engine().screenSize();
  const float s = CoverScale(bw, bh, o, screen.x, screen.y);
  GameObject& background = bg->gameObject();
  background.transform.localScale = {s, s, 1};
  // The view's left edge lies o * width / height left of c.x; half the scaled picture width is
  // added to get from that edge to the picture's middle.
  const Vec3 c = camera->gameObject().position();
  // The picture keeps its own depth behind the track; x and y follow the camera.
  background.SetPosition({c.x + s * bw * 0.5f - o * screen.x / screen.y, c.y, background.position().z});
}

}  // namespace sv
