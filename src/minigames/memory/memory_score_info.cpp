/*
 * Fills the result panel when the GameFinished message arrives, taking the win from Logic at that
 * moment; other messages are ignored.
 */
#include "minigames/memory/memory_score_info.h"

#include <string>

#include "minigames/memory/logic.h"
#include "platform/engine.h"

namespace sv {

void MemoryScoreInfo::OnMessage(const std::string& message) {
  if (message == "GameFinished") GameFinished();
}

void MemoryScoreInfo::GameFinished() {
  if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->Play();
  // Looked up at the end of the game, before the win is read below. If no Logic is found and none
  // was set, the text reads "0 coins".
  if (GameObject* camera = engine().Find("Main Camera")) logic = camera->GetRef<Logic>();
  if (GameObject* panel = endtexton.get()) panel->SetActive(true);
  if (GameObject* prompt = StartText.get()) prompt->SetActive(false);
  const int32_t win = logic ? logic->winScore : 0;
  if (TextMesh* text = youWinText.get()) text->text = std::to_string(win) + " coins";
}

void MemoryScoreInfo::Inspect(FieldVisitor& v) {
  v.Field("StartText", StartText);
  v.Field("youWinText", youWinText);
  v.Field("endtexton", endtexton);
  v.Field("logic", logic, kState);
}

}  // namespace sv
