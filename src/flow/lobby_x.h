#pragma once
// LobbyX: the entry scene's loading bar. It fills at `speed` percent per second and then opens the
// main slot "Reelhaven". The bar is a picture whose x scale shows the fill (its pivot on the left).
#include "platform/component.h"
#include "platform/ref.h"

namespace sv {

class GameObject;

class LobbyX final : public Component {
  SV_COMPONENT(LobbyX)
 public:
  float currentAmount = 0;  // percent
  Ref<GameObject> LoadingBar;
  bool loading = false;
  float speed = 40;  // percent per second

  void OnCreate() override;
  Task OnFirstActivation() override;
  void OnFrame() override;
  void Inspect(FieldVisitor& v) override;
  void LodingScreen();

 private:
  void ShowFill();
  float fullScale_ = 1;  // the bar's x scale when full, as the scene sets it
};

}  // namespace sv
