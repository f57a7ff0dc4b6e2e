/*
 * Compares the main camera's x with the finish line's each frame and switches the picture to
 * match, playing its clip on the change to visible.
 */
#include "minigames/horserace/finish_banner_cue.h"

#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

bool FinishBannerCue::Reached(float cameraX, float finishX, float tolerance) {
  // With the line at x = 20 and a tolerance of 0.05, a camera at 19.96 counts as there and one at
  // 19.9 does not.
  return cameraX >= finishX - tolerance;
}

void FinishBannerCue::OnFrame() {
  GameObject* shown = picture.get();
  const Camera* camera = engine().MainCamera();
  const GameObject* finish = engine().FindWithTag("FinishLine");
  if (!shown || !camera || !finish) return;
  const bool reached = Reached(camera->gameObject().position().x, finish->position().x, tolerance);
  // The picture's active flag is the memory: the clip starts once per arrival, and a camera back
  // short of the line hides the picture again.
  if (reached == shown->activeSelf()) return;
  shown->SetActive(reached);
  if (!reached) return;
  if (auto* animation = shown->GetComponent<Animation>(); animation && animation->HasClip(clip)) animation->Play(clip);
}

void FinishBannerCue::Inspect(FieldVisitor& v) {
  v.Field("picture", picture);
  v.Field("clip", clip);
  v.Field("tolerance", tolerance, AtLeast(0));
}

}  // namespace sv
