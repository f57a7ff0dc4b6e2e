#include "minigames/dice/dice_types.h"

#include "minigames/dice/app_demo.h"
#include "minigames/dice/back_button.h"
#include "minigames/dice/dice.h"
#include "minigames/dice/dice_resources.h"
#include "minigames/dice/die_d10.h"
#include "minigames/dice/die_d6.h"
#include "minigames/dice/die_mesh.h"
#include "platform/rendering.h"

namespace sv {

namespace {

template <typename T>
void LinkLater(const DataReader& d, const std::string& key, SceneLinks& links, Ref<T>& field) {
  const std::string name = d.String(key);
  if (name.empty()) return;
  const std::string file = d.file(), path = d.path().empty() ? key : d.path() + "." + key;
  DataErrors* errors = d.errors();
  links.Later([&links, &field, name, file, path, errors] {
    GameObject* o = links.Object(name);
    if constexpr (std::is_same_v<T, GameObject>) {
      if (o) field = o->ref();
    } else {
      if (o) field = o->GetRef<T>();
    }
    if (!field && errors) errors->Add({file, path, "\"" + name + "\"", "no such object in the scene"});
  });
}

template <typename D>
void AddDie(GameObject& o, const DataReader& d) {
  auto& die = o.AddComponent<D>();
  die.validMargin = d.Float("validMargin", 0.45f);
}

GuiSkin ReadSkin(const DataReader& d, Engine& engine) {
  GuiSkin skin = GuiSkin::Default();
  for (const DataReader& s : d.Children("MainGUISkin")) {
    GuiStyle& style = skin.Edit(s.String("name"));
    style.backgroundTexture = ReadTexture(s, "backgroundTexture", engine);
    style.fixedHeight = s.Float("fixedHeight");
    s.ReportUnknownKeys();
  }
  return skin;
}

void ReadAppDemo(GameObject& o, const DataReader& d, SceneLinks& links) {
  auto& c = o.AddComponent<AppDemo>();
  c.DieType = d.String("DieType", c.DieType);
  c.MainGUISkin = ReadSkin(d, o.engine());
  c.ScoreMultiplierTexture = ReadTexture(d, "ScoreMultiplierTexture", o.engine());
  LinkLater(d, "endText", links, c.endText);
  LinkLater(d, "startText", links, c.startText);
  LinkLater(d, "scoreText", links, c.scoreText);
  LinkLater(d, "TapHereText", links, c.TapHereText);
  LinkLater(d, "WinAudio", links, c.WinAudio);
  LinkLater(d, "RollAudio", links, c.RollAudio);
  LinkLater(d, "backButton", links, c.backButton);
}

void ReadResources(const DataReader& d, SceneLinks& links) {
  DiceResourceTable& table = DiceResources(links.engine());
  for (const std::string& type : d.Strings("templates")) {
    ObjectTemplate t = links.Template(type);
    if (!t) d.Error("templates", "no template " + type + " in the scene file");
    else table.templates[type] = std::move(t);
  }
  for (const DataReader& m : d.Children("materials")) {
    auto material = MakeMaterial(m.Colour("color"), m.String("texture"));
    material->name = m.String("name");
    material->lit = m.Bool("lit", true);
    table.materials[m.String("path")] = material;
    m.ReportUnknownKeys();
  }
}

}  // namespace

void RegisterDiceComponents(ComponentTypes& types) {
  types.Add("Dice", [](GameObject& o, const DataReader& d, SceneLinks&) {
    o.AddComponent<Dice>().rollSpeed = d.Float("rollSpeed", 0.25f);
  });
  types.Add("Die", [](GameObject& o, const DataReader& d, SceneLinks&) { AddDie<Die>(o, d); });
  types.Add("Die_d6", [](GameObject& o, const DataReader& d, SceneLinks&) { AddDie<Die_d6>(o, d); });
  types.Add("Die_d10", [](GameObject& o, const DataReader& d, SceneLinks&) { AddDie<Die_d10>(o, d); });
  types.Add("DieMesh", [](GameObject& o, const DataReader& d, SceneLinks&) {
    o.AddComponent<DieMesh>().bevel = d.Float("bevel", 0.08f);
  });
  types.Add("AppDemo", ReadAppDemo);
  types.Add("DiceBackButton", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& c = o.AddComponent<DiceBackButton>();
    c.buttonDown = ReadSprite(d, "buttonDown", o.engine());
    LinkLater(d, "scene", links, c.scene);
  });
  types.Add("DiceResources", [](GameObject&, const DataReader& d, SceneLinks& links) { ReadResources(d, links); });
}

}  // namespace sv
