#pragma once
// The app's resources the dice are made from: die templates looked up by die type, and materials
// looked up by path ("Materials/d6/d6-red-dots"). Process-wide, so dice can be made in any scene
// once a scene has declared them.
#include <map>
#include <string>

#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/engine.h"

namespace sv {

struct DiceResourceTable {
  std::map<std::string, ObjectTemplate> templates;  // by die type
  std::map<std::string, MaterialPtr> materials;     // by path
};

DiceResourceTable& DiceResourcesOf(Engine& engine);

// One material of the table, stored under its path.
struct DieMaterialEntry {
  std::string path;  // "Materials/d6/d6-red-dots"
  Material material;
  void Inspect(FieldVisitor& v);
};

// Declares the scene's die templates and materials as the app's resources when it is created:
//   {"type": "DiceResources", "templates": ["d6", "d10"],
//    "materials": [{"path": "Materials/d6/d6-red-dots", "material": {"texture": ..., "lit": true}}]}
// The templates are the scene file's templates of those names.
class DiceResources final : public Component {
  SV_COMPONENT(DiceResources)
 public:
  std::vector<DieMaterialEntry> materials;
  std::map<std::string, ObjectTemplate> templates;  // read from "templates" by the scene data

  void OnCreate() override;
  void Inspect(FieldVisitor& v) override { v.Field("materials", materials); }
};

// The template of a die type; an empty template when there is none.
ObjectTemplate LoadDieTemplate(Engine& engine, const std::string& type);
// The material at `path`; null when there is none.
MaterialPtr LoadMaterial(Engine& engine, const std::string& path);

}  // namespace sv
