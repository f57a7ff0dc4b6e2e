// The die builder and the material cache of Dice.
#include <algorithm>
#include <cctype>

#include "minigames/dice/dice.h"
#include "minigames/dice/dice_registry.h"
#include "minigames/dice/dice_resources.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

namespace {

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "Materials/d6/d6-red-dots" for a name whose first part begins with "d", else nothing.
std::string TypedMaterialPath(const std::string& name) {
  const auto dash = name.find('-');
  if (dash == std::string::npos) return "";
  // Only the folder is lower-cased: "D6-red-dots" gives "Materials/d6/D6-red-dots".
  const std::string first = Lower(name.substr(0, dash));
  // Any first part in "d" passes, so "dark-wood" gives "Materials/dark/dark-wood"; the caller
  // falls back to the plain path when nothing is there.
  if (first.empty() || first[0] != 'd') return "";
  return "Materials/" + first + "/" + name;
}

}  // namespace

GameObject* Dice::MakeDie(Engine& engine, const std::string& name, Vec3 position, Vec3 rotation, Vec3 scale,
                          const std::string& mat) {
  const ObjectTemplate t = LoadDieTemplate(engine, name);
  if (!t) {
    debug(engine, "Dice: die template not found: " + name);
    return nullptr;
  }
  GameObject& die = engine.Instantiate(t, {}, Quat{});
  if (!mat.empty())
    if (auto* renderer = die.GetComponentInChildren<MeshRenderer>()) {
      const MaterialPtr m = material(engine, mat);
      // Cleared before the result is checked, so an unknown name leaves the renderer with no
      // material instead of the template's own.
      renderer->materials.clear();
      if (m) renderer->materials.push_back(m);
    }
  die.SetPosition(position);
  // Multiplied onto the template's own rotation, so a zero `rotation`, as Roll passes, keeps the
  // template's pose.
  die.transform.localRotation = die.transform.localRotation * Quat::Euler(rotation.x, rotation.y, rotation.z);
  die.transform.localScale = scale;
  return &die;
}

MaterialPtr Dice::material(Engine& engine, const std::string& name) {
  DiceRegistry& registry = DiceState(engine);
  const auto cached = std::find(registry.matNames.begin(), registry.matNames.end(), name);
  // The position in matNames is the index into materials, so the two lists must grow together and
  // in the same order.
  if (cached != registry.matNames.end()) return registry.materials[static_cast<size_t>(cached - registry.matNames.begin())];
  MaterialPtr found;
  if (const std::string typed = TypedMaterialPath(name); !typed.empty()) found = LoadMaterial(engine, typed);
  if (!found) found = LoadMaterial(engine, "Materials/" + name);
  // A miss is not cached: the name is looked up and logged again next time, and is found once a
  // scene has declared it.
  if (!found) {
    debug(engine, "Dice: material not found: " + name);
    return nullptr;
  }
  registry.matNames.push_back(name);
  registry.materials.push_back(found);
  return found;
}

void Dice::debug(Engine& engine, const std::string& text) { engine.log().Info(text); }

}  // namespace sv
