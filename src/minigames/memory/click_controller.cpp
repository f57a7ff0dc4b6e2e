#include "minigames/memory/click_controller.h"

#include "minigames/memory/memory_card.h"
#include "platform/engine.h"
#include "platform/rendering.h"

namespace sv {

void ClickController::OnFrame() {
  Engine& e = engine();
  if (!e.input().PointerPressedThisFrame()) return;
  Camera* camera = e.MainCamera();
  if (!camera) return;
  const auto hit = e.Raycast(camera->ScreenPointToRay(e.input().PointerPosition()), kReach);
  if (!hit) return;
  // Only a collider whose own object is a card turns it.
  if (auto* card = hit->object->GetComponent<MemoryCard>()) card->Show();
}

}  // namespace sv
