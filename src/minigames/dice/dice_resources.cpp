/*
 * Keeps a process-wide table of die templates and materials, which DiceResources fills on creation
 * and the two Load functions read.
 */
#include "minigames/dice/dice_resources.h"

namespace sv {

DiceResourceTable& DiceResourcesOf(Engine& engine) { return engine.process().Get<DiceResourceTable>(); }

void DieMaterialEntry::Inspect(FieldVisitor& v) {
  v.Field("path", path, kRequired);
  v.Field("material", material);
}

void DiceResources::OnCreate() {
  DiceResourceTable& table = DiceResourcesOf(engine());
  for (const auto& [type, t] : templates) table.templates[type] = t;
  // A repeated path replaces the entry, but dice and the name cache in DiceRegistry that hold the
  // earlier pointer keep the earlier material.
  for (const DieMaterialEntry& entry : materials) table.materials[entry.path] = std::make_shared<Material>(entry.material);
}

ObjectTemplate LoadDieTemplate(Engine& engine, const std::string& type) {
  const auto& templates = DiceResourcesOf(engine).templates;
  // find, unlike operator[], adds no empty entry for an unknown type.
  const auto it = templates.find(type);
  return it == templates.end() ? ObjectTemplate{} : it->second;
}

MaterialPtr LoadMaterial(Engine& engine, const std::string& path) {
  const auto& materials = DiceResourcesOf(engine).materials;
  const auto it = materials.find(path);
  return it == materials.end() ? nullptr : it->second;
}

}  // namespace sv
