#pragma once
// What one game folder adds to the game: its component types, its scenes and its QA commands and
// records. Each folder exports one `Register<Folder>(GameRegistration&)` that names all of them;
// the scene list calls one such line per folder. A caller fills in only the parts it needs (the
// math and `--check-data` need no QA hooks), and the parts left out are skipped.
#include <string>

#include "platform/qa_hooks.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"

namespace sv {

class GameRegistration {
 public:
  // Each part may be missing. `sceneTypes` are the types the scenes are built from; they must
  // outlive `scenes` (a scene keeps a reference to them).
  struct Parts {
    ComponentTypes* types = nullptr;
    SceneRegistry* scenes = nullptr;
    const ComponentTypes* sceneTypes = nullptr;
    QaHooks* qa = nullptr;
  };
  explicit GameRegistration(Parts parts) : parts_(parts) {}

  // The folder's component types.
  void Components(void (*add)(ComponentTypes&)) {
    if (parts_.types) add(*parts_.types);
  }
  // A scene built entirely from its data file `file` under data/scenes/, which is checked before
  // the build.
  void DataScene(const std::string& name, const std::string& file);
  // The folder's QA commands and process-wide records.
  void Qa(void (*add)(QaHooks&)) {
    if (parts_.qa) add(*parts_.qa);
  }

 private:
  Parts parts_;
};

}  // namespace sv
