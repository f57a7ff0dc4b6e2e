/*
 * Registers the memory table's component types; Shuffle alone also gets a reader, ReadTable, which
 * resolves its card template and checks its picture and value lists.
 */
#include "minigames/memory/memory_types.h"

#include <string>

#include "minigames/memory/card_slab.h"
#include "minigames/memory/click_controller.h"
#include "minigames/memory/load_level_button.h"
#include "minigames/memory/logic.h"
#include "minigames/memory/memory_card.h"
#include "minigames/memory/memory_score_info.h"
#include "minigames/memory/shuffle.h"
#include "minigames/memory/winner_glow.h"

namespace sv {

namespace {

// The card template by name, and the limits of the table: at most nine pictures, each with a value.
void ReadTable(Shuffle& shuffle, const DataReader& d, SceneLinks& links) {
  // The template is resolved here by name, while the checks below rely on `cards` and `value`
  // having been filled already.
  shuffle.memorycard = links.Template(d.String("memorycard"));
  if (!shuffle.memorycard) d.Error("memorycard", "no template of that name in the scene");
  // This check only reports the surplus; `cards` keeps its full length here.
  if (shuffle.cards.size() > kMaxPictures)
    d.Error("cards", "a table holds at most " + std::to_string(kMaxPictures) + " pictures; the rest are left out");
  // Nine pictures with seven values report 2 missing. The sizes are unsigned, so the subtraction
  // needs this comparison first or it would wrap; surplus values raise no error.
  if (shuffle.value.size() < shuffle.cards.size())
    d.Error("value", "every picture needs a coin value; " + std::to_string(shuffle.cards.size() - shuffle.value.size()) +
                         " have none");
}

}  // namespace

void RegisterMemoryComponents(ComponentTypes& types) {
  types.Add<Shuffle>(ReadTable);
  types.Add<Logic>();
  types.Add<ClickController>();
  types.Add<MemoryCard>();
  types.Add<CardSlab>();
  types.Add<MemoryScoreInfo>();
  types.Add<LoadLevelButton>();
  types.Add<WinnerGlow>();
}

}  // namespace sv
