#pragma once
// A scene object that opens a scene when the pointer is released over it (the slot's "Lobby"
// button, the lobby's way back). An unknown scene name is logged by the engine and nothing happens.
#include <string>

#include "platform/component.h"

namespace sv {

class SceneLoadButton final : public Component {
  SV_COMPONENT(SceneLoadButton)
 public:
  std::string sceneName;
  void OnPointerRelease() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
