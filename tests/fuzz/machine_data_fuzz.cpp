// Machine files as every reader of them sees them. The first byte picks the reader, the rest is
// the file:
//   0  the three-reel slot: the file replaces data/machines/reelhaven.json, the slot scene starts,
//      the player presses Spin and the reels run out
//   1  the cascading slot: the same with data/machines/dropverer.json and its scene
//   2  the math tools' three-reel reader
//   3  the math tools' cascade reader
// A damaged file must give data errors (and a machine that refuses to spin), never a crash.
#include <unistd.h>

#include <fstream>

#include "cascade/cascade_rules.h"
#include "fuzz_check.h"
#include "game_world.h"
#include "math/machine_loader.h"

using namespace sv;

namespace {

// A data folder that is the game's own except for the machine files, which each input replaces.
const std::filesystem::path& DataOverlay() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path data = STARVAULT_DATA_DIR;
    auto d = std::filesystem::temp_directory_path() / ("starvault-fuzz-machines-" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d / "machines");
    for (const auto& entry : std::filesystem::directory_iterator(data))
      if (entry.path().filename() != "machines")
        std::filesystem::create_directory_symlink(entry.path(), d / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(data / "machines"))
      std::filesystem::copy_file(entry.path(), d / "machines" / entry.path().filename());
    std::atexit([] { std::filesystem::remove_all(DataOverlay()); });
    return d;
  }();
  return dir;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

void PlayScene(const std::string& scene) {
  fuzz::GameWorld world(DataOverlay());
  world.engine().LoadSceneNow(scene);
  world.Frames(30);
  world.Press("Spin");
  world.Frames(300);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text = fuzz::Text(data + 1, size - 1);
  const std::filesystem::path& dir = DataOverlay();
  switch (data[0] % 4) {
    case 0: {
      const std::filesystem::path file = dir / "machines" / "reelhaven.json";
      const std::filesystem::path kept = std::filesystem::path(STARVAULT_DATA_DIR) / "machines" / "reelhaven.json";
      Write(file, text);
      PlayScene("Reelhaven");
      std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
      return 0;
    }
    case 1: {
      const std::filesystem::path file = dir / "machines" / "dropverer.json";
      const std::filesystem::path kept = std::filesystem::path(STARVAULT_DATA_DIR) / "machines" / "dropverer.json";
      Write(file, text);
      PlayScene("DropVerer");
      std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
      return 0;
    }
    case 2: {
      const MachineLoad load = ParseThreeReelMath(text, "fuzz.json", "reelhaven");
      FUZZ_CHECK(load.math.has_value() == load.error.empty());
      return 0;
    }
    default: {
      const std::filesystem::path file = dir / "fuzz-cascade.json";
      Write(file, text);
      DataErrors errors;
      const auto rules = LoadCascadeRules(file, "fuzz-cascade.json", errors);
      FUZZ_CHECK(rules.has_value() == errors.empty());
      return 0;
    }
  }
}
