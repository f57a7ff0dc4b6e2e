#include "minigames/memory/memory_types.h"

#include <string>

#include "minigames/memory/card_slab.h"
#include "minigames/memory/click_controller.h"
#include "minigames/memory/load_level_button.h"
#include "minigames/memory/logic.h"
#include "minigames/memory/memory_card.h"
#include "minigames/memory/memory_score_info.h"
#include "minigames/memory/shuffle.h"
#include "slot/slot_links.h"

namespace sv {

namespace {

void ReadPictures(Shuffle& shuffle, const DataReader& d, Engine& engine) {
  const std::vector<std::string> names = d.Strings("cards");
  for (const std::string& name : names) {
    Texture picture = engine.sprites().GetTexture(name);
    if (!picture.valid()) d.Error("cards", "no such picture in data/art/sprites.json: " + name);
    shuffle.cards.push_back(picture);
  }
  shuffle.value = d.Ints("value");
  if (names.size() > kMaxPictures)
    d.Error("cards", "a table holds at most " + std::to_string(kMaxPictures) + " pictures; the rest are left out");
  if (shuffle.value.size() < names.size())
    d.Error("value", "every picture needs a coin value; " + std::to_string(names.size() - shuffle.value.size()) +
                         " have none");
}

void AddShuffle(ComponentTypes& types) {
  types.Add("Shuffle", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& shuffle = o.AddComponent<Shuffle>();
    const std::string name = d.String("memorycard");
    shuffle.memorycard = links.Template(name);
    if (!shuffle.memorycard) d.Error("memorycard", "no template of that name in the scene");
    ReadPictures(shuffle, d, links.engine());
  });
}

void AddCard(ComponentTypes& types) {
  types.Add("MemoryCard", [](GameObject& o, const DataReader&, SceneLinks&) { o.AddComponent<MemoryCard>(); });
  types.Add("CardSlab", [](GameObject& o, const DataReader& d, SceneLinks&) {
    auto& slab = o.AddComponent<CardSlab>();
    slab.width = d.Float("width", 1);
    slab.depth = d.Float("depth", 1);
    slab.thickness = d.Float("thickness", 0.04f);
    slab.cornerRadius = d.Float("cornerRadius", 0.1f);
  });
}

void AddPanels(ComponentTypes& types) {
  types.Add("MemoryScoreInfo", [](GameObject& o, const DataReader& d, SceneLinks& links) {
    auto& info = o.AddComponent<MemoryScoreInfo>();
    LinkObject(d, "StartText", links, info.StartText);
    LinkComponent(d, "youWinText", links, info.youWinText);
    LinkObject(d, "endtexton", links, info.endtexton);
  });
  types.Add("LoadLevelButton", [](GameObject& o, const DataReader& d, SceneLinks&) {
    o.AddComponent<LoadLevelButton>().LevelName = d.String("LevelName");
  });
}

}  // namespace

void RegisterMemoryComponents(ComponentTypes& types) {
  AddShuffle(types);
  AddCard(types);
  AddPanels(types);
  types.Add("Logic", [](GameObject& o, const DataReader&, SceneLinks&) { o.AddComponent<Logic>(); });
  types.Add("ClickController", [](GameObject& o, const DataReader&, SceneLinks&) { o.AddComponent<ClickController>(); });
}

}  // namespace sv
