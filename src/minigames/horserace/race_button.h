#pragma once
// A button of the horse race (a picture with a collider): it sinks while held and, when released,
// runs the race operation it is named after ("ButtonHorseRed", "Back", ...).
#include <string>

#include "platform/sinking_button.h"

namespace sv {

class Game;

class RaceButton final : public SinkingButton {
  SV_COMPONENT(RaceButton)
 public:
  std::string operation;  // the Game operation to run
  Ref<Game> game;

  void Inspect(FieldVisitor& v) override;

 private:
  void Released() override;
};

}  // namespace sv
