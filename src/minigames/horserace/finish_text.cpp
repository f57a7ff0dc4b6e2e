/*
 * Fills a panel once from what it finds at activation: it looks up a Game and a Horse, builds one
 * text and writes it into each copy of the line template. A place given to the runner later does
 * not change the lines.
 */
#include "minigames/horserace/finish_text.h"

#include "minigames/horserace/game.h"
#include "minigames/horserace/horse.h"
#include "minigames/horserace/race_rules.h"
#include "platform/rendering.h"

namespace sv {

namespace {
// Takes the first match in the order of Objects(); anything under a switched-off parent is passed
// over.
template <typename T>
Ref<T> FirstInScene(Engine& e) {
  for (GameObject* o : e.Objects())
    if (o->ActiveInHierarchy())
      if (auto ref = o->GetRef<T>()) return ref;
  return {};
}
}  // namespace

Task FinishText::OnFirstActivation() {
  Engine& e = engine();
  game = FirstInScene<Game>(e);
  horse = FirstInScene<Horse>(e);
  if (!game) {
    e.log().Info("Prazna");
    co_return;
  }
  if (!horse || !line) co_return;
  const std::string text = PlaceLine(horse->Place, "", horse->Name);
  for (int i = 0; i < kLines; ++i) {
    GameObject& copy = e.Instantiate(line, gameObject().position());
    copy.SetParent(&gameObject());
    if (GameObject* label = copy.FindChild("Textfinis"))
      if (auto* t = label->GetComponent<TextMesh>()) t->text = text;
  }
}

void FinishText::Inspect(FieldVisitor& v) {
  v.Field("game", game, kState);
  v.Field("horse", horse, kState);
}

}  // namespace sv
