#pragma once
// A stand-alone finish panel: when first activated it fills six copies of its line template with
// the first runner's place and name. In a scene without a race it logs "Prazna" and does nothing.
#include "platform/component.h"
#include "platform/engine.h"

namespace sv {

class Game;
class Horse;

class FinishText final : public Component {
  SV_COMPONENT(FinishText)
 public:
  static constexpr int kLines = 6;

  Ref<Game> game;
  Ref<Horse> horse;
  ObjectTemplate line;  // one result line; its child "Textfinis" carries the text

  Task OnFirstActivation() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
