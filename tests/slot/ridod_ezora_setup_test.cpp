// Creation and first activation of the slot machine in the scene "Reelhaven".
#include "slot_world.h"

namespace sv::test {
namespace {

TEST(RidodEzoraSetup, SceneLoadsWithoutDataErrors) {
  SlotWorld world;
  world.Start();
  for (const auto& e : world.dataErrors().all()) ADD_FAILURE() << e.ToString();
}

}  // namespace
}  // namespace sv::test
