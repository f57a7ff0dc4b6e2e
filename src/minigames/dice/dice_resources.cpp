#include "minigames/dice/dice_resources.h"

namespace sv {

DiceResourceTable& DiceResources(Engine& engine) { return engine.process().Get<DiceResourceTable>(); }

ObjectTemplate LoadDieTemplate(Engine& engine, const std::string& type) {
  const auto& templates = DiceResources(engine).templates;
  const auto it = templates.find(type);
  return it == templates.end() ? ObjectTemplate{} : it->second;
}

MaterialPtr LoadMaterial(Engine& engine, const std::string& path) {
  const auto& materials = DiceResources(engine).materials;
  const auto it = materials.find(path);
  return it == materials.end() ? nullptr : it->second;
}

}  // namespace sv
