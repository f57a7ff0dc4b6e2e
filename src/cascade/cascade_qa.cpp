/*
 * Parses a comma-separated grid of symbol IDs and stores it as the process's ForcedGrid. The
 * command finds the first DropVerer among the engine's objects, since its iconInfo size bounds the
 * IDs. Each refusal returns its message, and success returns an empty string.
 */
#include "cascade/cascade_qa.h"

#include <charconv>
#include <sstream>

#include "cascade/drop_verer.h"
#include "cascade/forced_grid.h"
#include "platform/engine.h"

namespace sv {
namespace {

constexpr const char* kUsage = "force-grid needs fifteen symbol IDs a,...,o";

DropVerer* MachineInScene(Engine& engine) {
  for (GameObject* o : engine.Objects())
    if (auto* machine = o->GetComponent<DropVerer>()) return machine;
  return nullptr;
}

// A whole symbol ID written in decimal digits, or -1.
int32_t SymbolId(const std::string& text) {
  // from_chars must consume the whole text: "7" gives 7, while "7x", " 7" and an empty item give
  // -1.
  int32_t id = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  return error == std::errc{} && end == text.data() + text.size() ? id : -1;
}

std::string ForceGridCommand(QaContext& qa, const std::string& args) {
  const DropVerer* machine = MachineInScene(qa.engine);
  if (!machine) return "not available in this scene";
  const int32_t symbols = static_cast<int32_t>(machine->iconInfo.size());
  ForcedGrid grid;
  std::istringstream cells(args);
  std::string item;
  size_t count = 0;
  while (std::getline(cells, item, ',')) {
    const int32_t id = SymbolId(item);
    // The count test comes before the write below, so a surplus item cannot write past the last
    // cell.
    if (count >= kGridCells || id < 0) return kUsage;
    if (id >= symbols) return "force-grid: no symbol " + item + " (the machine has " + std::to_string(symbols) + ")";
    grid.cells[count++] = id;
  }
  if (count != kGridCells) return kUsage;
  grid.pending = true;
  // Stored only once the full grid has parsed, so a refused command leaves the previous ForcedGrid
  // as it was.
  qa.engine.process().Get<ForcedGrid>() = grid;
  return "";
}

}  // namespace

void RegisterCascadeQaCommands(QaHooks& hooks) { hooks.AddCommand("force-grid", ForceGridCommand); }

}  // namespace sv
