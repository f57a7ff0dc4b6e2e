/*
 * Asks the engine for the named scene on pointer release; an empty name does nothing.
 */
#include "flow/scene_load_button.h"

#include "platform/engine.h"

namespace sv {

void SceneLoadButton::OnPointerRelease() {
  if (!sceneName.empty()) engine().LoadScene(sceneName);
}

void SceneLoadButton::Inspect(FieldVisitor& v) { v.Field("sceneName", sceneName, kRequired); }

}  // namespace sv
