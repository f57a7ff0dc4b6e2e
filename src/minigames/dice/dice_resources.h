#pragma once
// The app's resources the dice are made from: die templates looked up by die type, and materials
// looked up by path ("Materials/d6/d6-red-dots"). Process-wide, so dice can be made in any scene
// once a scene has declared them.
#include <map>
#include <string>

#include "platform/assets.h"
#include "platform/engine.h"

namespace sv {

struct DiceResourceTable {
  std::map<std::string, ObjectTemplate> templates;  // by die type
  std::map<std::string, MaterialPtr> materials;     // by path
};

DiceResourceTable& DiceResources(Engine& engine);

// The template of a die type; an empty template when there is none.
ObjectTemplate LoadDieTemplate(Engine& engine, const std::string& type);
// The material at `path`; null when there is none.
MaterialPtr LoadMaterial(Engine& engine, const std::string& path);

}  // namespace sv
