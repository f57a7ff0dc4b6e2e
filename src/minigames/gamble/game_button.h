#pragma once
// GameButton: a table button; pressing its object tells the CardGame of its parent its Message.
#include <string>

#include "platform/component.h"

namespace sv {

class GameButton final : public Component {
  SV_COMPONENT(GameButton)
 public:
  std::string Message;

  void OnPointerPress() override;
  void Inspect(FieldVisitor& v) override { v.Field("Message", Message); }
};

}  // namespace sv
