#pragma once
// DropPays: the cascading slot's PAYS button, and the pays panel it opens (what each symbol pays
// on a line per coin of line bet, and the free spins the scatters give). Releasing the button
// opens the panel while the machine rests; releasing it again, or a press on the panel (which
// carries a DropPays of its own), closes it, and a spin closes it too.
#include "platform/picture_button.h"
#include "platform/ref.h"

namespace sv {

class DropVerer;
class GameObject;

class DropPays final : public PictureButton {
  SV_COMPONENT(DropPays)
 public:
  Ref<DropVerer> machine;  // scene
  Ref<GameObject> panel;   // scene; hidden until opened

  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;

 protected:
  void Released() override;

 private:
  bool MachineRests() const;
};

}  // namespace sv
