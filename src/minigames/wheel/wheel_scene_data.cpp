/*
 * Registers the wheel's five component classes with the table the caller passes in; it keeps no
 * state, so each table needs its own call.
 */
#include "minigames/wheel/wheel_scene_data.h"

#include "minigames/wheel/chunk_slice.h"
#include "minigames/wheel/point_collider.h"
#include "minigames/wheel/spin_turn_timer.h"
#include "minigames/wheel/spin_wheel.h"
#include "minigames/wheel/ui_manager.h"

namespace sv {

void RegisterWheelComponents(ComponentTypes& types) {
  types.Add<SpinWheel>();
  types.Add<UIManager>();
  types.Add<SpinTurnTimer>();
  types.Add<ChunkSlice>();
  types.Add<PointCollider>();
}

}  // namespace sv
