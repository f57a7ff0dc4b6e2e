/*
 * Loads the named scene through the engine, and ignores the call while the name is empty.
 */
#include "minigames/memory/load_level_button.h"

#include "platform/engine.h"

namespace sv {

void LoadLevelButton::Back() {
  if (LevelName.empty()) return;
  engine().LoadScene(LevelName);
}

void LoadLevelButton::Inspect(FieldVisitor& v) { v.Field("LevelName", LevelName); }

}  // namespace sv
