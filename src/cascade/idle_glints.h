#pragma once
// IdleGlints: keeps the cascading grid alive while it waits for the player. Every `interval`
// seconds of rest one of its glints twinkles on a corner of a resting symbol (its "Glint" clip);
// while a drop runs, or the winning lines blink, the glints stay hidden.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/ref.h"

namespace sv {

class DropVerer;

class IdleGlints final : public Component {
  SV_COMPONENT(IdleGlints)
 public:
  static constexpr const char* kClip = "Glint";

  Ref<DropVerer> machine;               // the grid the glints sit on (scene)
  std::vector<Ref<GameObject>> glints;  // used in turn, each with an Animation clip "Glint" (scene)
  float interval = 1.2f;                // seconds of rest between two glints
  float timer = 0;                      // seconds until the next glint

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

 private:
  bool MachineRests() const;
  void HideAll();
  void ShowNext();

  // Its own stream, so that where a glint shows changes nothing else the scene draws.
  Random random_{0x611d75};
  size_t next_ = 0;
};

}  // namespace sv
