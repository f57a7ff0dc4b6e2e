#include "minigames/dice/dice_types.h"

#include "minigames/dice/app_demo.h"
#include "minigames/dice/back_button.h"
#include "minigames/dice/dice.h"
#include "minigames/dice/dice_resources.h"
#include "minigames/dice/die_d10.h"
#include "minigames/dice/die_d6.h"
#include "minigames/dice/die_mesh.h"

namespace sv {

namespace {

// "templates": the names of the scene file's templates that are die types.
void ReadTemplates(DiceResources& resources, const DataReader& d, SceneLinks& links) {
  for (const std::string& type : d.Strings("templates")) {
    ObjectTemplate t = links.Template(type);
    if (!t) d.Error("templates", "no template " + type + " in the scene file");
    else resources.templates[type] = std::move(t);
  }
}

// The d6 and d10 keep the type name "Die", so they are registered under their own names here.
template <typename D>
void AddDie(ComponentTypes& types, const char* name) {
  types.Add(name, [](GameObject& o, const DataReader& d, SceneLinks& links) {
    D& die = o.AddComponent<D>();
    ReadFields(die, d, &links, EngineAssets(o.engine()));
  });
}

}  // namespace

void RegisterDiceComponents(ComponentTypes& types) {
  types.Add<Dice>();
  AddDie<Die>(types, "Die");
  AddDie<Die_d6>(types, "Die_d6");
  AddDie<Die_d10>(types, "Die_d10");
  types.Add<DieMesh>();
  types.Add<AppDemo>();
  types.Add<DiceBackButton>();
  types.Add<DiceResources>(ReadTemplates);
}

}  // namespace sv
