// Scene files as the game reads them: any text becomes the data file of the scene "Fuzz", which is
// opened with every component type of the game and played for two seconds. Data mistakes must be
// reported data errors, never a crash.
#include "fuzz_check.h"
#include "game_world.h"

using namespace sv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteDataFile("scenes/fuzz.json", fuzz::Text(data, size));
  fuzz::GameWorld world;
  world.engine().LoadSceneNow("Fuzz");
  world.Frames(120);
  return 0;
}
