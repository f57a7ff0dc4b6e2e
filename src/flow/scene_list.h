#pragma once
// The game's scene list and component types: every scene name with its data file and builder.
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
