#pragma once
// The game's scene list and component types: what every folder registers (one line per folder in
// the .cpp; src/flow/README.md, "Adding a game"), gathered for each caller's part.
#include "platform/scene_builder.h"
#include "platform/qa_hooks.h"
#include "platform/scene_registry.h"

namespace sv {

// Every component type the scenes' data can name.
void RegisterGameComponents(ComponentTypes& types);

// Every scene of the game. `types` must outlive the registry (templates keep a reference).
void RegisterGameScenes(SceneRegistry& scenes, const ComponentTypes& types);

// The QA commands and process-wide records of every game folder.
void RegisterGameQaHooks(QaHooks& hooks);

// The parts game folders attach to every profile `engine` creates (the ad manager).
void AddGameProfileParts(Engine& engine);

// The scene a plain start opens.
const char* FirstScene();

}  // namespace sv
