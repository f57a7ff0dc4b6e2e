// Scene files as the game reads them: any JSON text becomes the scene "Fuzz", built with every
// component type of the game, then played for two seconds. Data mistakes must be reported data
// errors, never a crash.
#include "fuzz_check.h"
#include "game_world.h"

using namespace sv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  nlohmann::json scene = nlohmann::json::parse(data, data + size, nullptr, false);
  if (scene.is_discarded() || !scene.is_object()) return 0;
  fuzz::GameWorld world(STARVAULT_DATA_DIR);
  world.LoadFuzzScene(std::move(scene));
  world.Frames(120);
  return 0;
}
