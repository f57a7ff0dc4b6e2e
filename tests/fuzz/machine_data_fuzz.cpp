// Machine files as every reader of them sees them. The first byte picks the reader, the rest is
// the file:
//   0  the three-reel slot: the file replaces data/machines/reelhaven.json, the slot scene starts,
//      the player presses Spin and the reels run out
//   1  the cascading slot: the same with data/machines/dropverer.json and its scene
//   2  the math tools' three-reel reader
//   3  the math tools' cascade reader
// A damaged file must give data errors (and a machine that refuses to spin), never a crash.
#include "cascade/cascade_rules.h"
#include "fuzz_check.h"
#include "game_world.h"
#include "math/machine_loader.h"

using namespace sv;

namespace {

// Opens the scene on the replaced machine file, presses Spin and lets the reels run out.
void PlayScene(const std::string& scene, const std::string& machineFile, const std::string& text) {
  fuzz::WriteDataFile(machineFile, text);
  fuzz::GameWorld world;
  world.engine().LoadSceneNow(scene);
  world.Frames(30);
  world.Press("Spin");
  world.Frames(300);
  fuzz::RestoreDataFile(machineFile);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text = fuzz::Text(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      PlayScene("Reelhaven", "machines/reelhaven.json", text);
      return 0;
    case 1:
      PlayScene("DropVerer", "machines/dropverer.json", text);
      return 0;
    case 2: {
      const MachineLoad load = ParseThreeReelMath(text, "fuzz.json", "reelhaven", STARVAULT_DATA_DIR);
      FUZZ_CHECK(load.math.has_value() == load.error.empty());
      return 0;
    }
    default: {
      fuzz::WriteDataFile("fuzz-cascade.json", text);
      const std::filesystem::path file = fuzz::DataOverlay() / "fuzz-cascade.json";
      DataErrors errors;
      const auto rules = LoadCascadeRules(file, "fuzz-cascade.json", errors);
      FUZZ_CHECK(rules.has_value() == errors.empty());
      return 0;
    }
  }
}
