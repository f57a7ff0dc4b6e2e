#pragma once
// The memory game's result panel, below "UI Root": when the game ends ("GameFinished" is
// broadcast to "UI Root") it plays its sound, hides the start prompt, shows the end panel and
// writes the win as "N coins".
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

class Logic;

class MemoryScoreInfo final : public Component {
  SV_COMPONENT(MemoryScoreInfo)
 public:
  Ref<GameObject> StartText;  // the start prompt
  Ref<TextMesh> youWinText;   // the result text
  Ref<GameObject> endtexton;  // the end panel
  Ref<Logic> logic;

  void OnMessage(const std::string& message) override;
  void GameFinished();
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
