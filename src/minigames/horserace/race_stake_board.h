#pragma once
// The stake plate of the race screen: the race's stake in coins and, once the race has started,
// the player's runner by number and name ("on #5 Blaze"); before that, a prompt to pick one.
#include <string>

#include "platform/component.h"
#include "platform/rendering.h"

namespace sv {

class Game;
class Horse;

class RaceStakeBoard final : public Component {
  SV_COMPONENT(RaceStakeBoard)
 public:
  Ref<Game> game;
  Ref<TextMesh> stakeText;  // the stake, a whole number of coins
  Ref<TextMesh> pickText;   // the player's runner, or `prompt` before the start
  std::string prompt = "pick a horse";

  // "on #N Name" for a runner with a track number, "on Name" without one.
  static std::string PickLine(const Horse& horse);

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
