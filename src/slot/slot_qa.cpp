/*
 * Registers the force-face command, which parses nine symbol IDs and optional blank marks into a
 * local ForcedFace, then stores it process-wide as pending. The readers return an error text,
 * empty on success, and the first error ends the command before the stored face is touched. The
 * scene must hold a slot machine, because its symbol count bounds the IDs.
 */
#include "slot/slot_qa.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/engine.h"
#include "slot/forced_face.h"
#include "slot/ridod_ezora.h"

namespace sv {
namespace {

// The whole text must be one finite number: "12x", "nan" and an overflowing "1e999" are all
// refused.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// The main slot machine of the scene, or nullptr.
RidodEzora* SlotInScene(Engine& engine) {
  for (GameObject* o : engine.Objects())
    if (auto* slot = o->GetComponent<RidodEzora>()) return slot;
  return nullptr;
}

// Nine symbol IDs, each one of the machine's `symbols`.
std::string ReadCells(const std::string& text, size_t symbols, ForcedFace& face) {
  std::istringstream cells(text);
  std::string item;
  size_t count = 0;
  while (std::getline(cells, item, ',')) {
    double id = 0;
    // The count is tested before anything is written, so a tenth item is refused instead of
    // running past the cells. "3.0" passes as whole, "2.5" does not.
    if (count >= 9 || !ParseNumber(item, id) || id < 0 || id != std::floor(id))
      return "force-face needs nine symbol IDs a,...,i";
    // Compared as a double, so a huge ID is refused before the integer conversion. With 9 symbols
    // the highest ID is 8.
    if (id >= static_cast<double>(symbols))
      return "force-face: no symbol " + item + " (the machine has " + std::to_string(symbols) + ")";
    face.cells[count++] = static_cast<int32_t>(id);
  }
  return count == 9 ? "" : "force-face needs nine symbol IDs a,...,i";
}

// "blank x,y,z": 1 (or 0.5) marks a blank-stopped reel.
std::string ReadBlanks(const std::string& text, ForcedFace& face) {
  const auto space = text.find(' ');
  const std::string word = text.substr(0, space);
  std::istringstream blanks(space == std::string::npos ? "" : text.substr(space + 1));
  std::string item;
  size_t reels = 0;
  while (word == "blank" && std::getline(blanks, item, ',')) {
    double b = 0;
    if (reels >= 3 || !ParseNumber(item, b)) return "blank needs x,y,z";
    // Any nonzero mark becomes 0.5: "1,0,0.5" is stored as 0.5, 0, 0.5.
    face.blanks[reels++] = b != 0 ? 0.5f : 0.0f;
  }
  if (word != "blank" || reels != 3) return "expected blank x,y,z after the face";
  face.hasBlanks = true;
  return "";
}

std::string ForceFaceCommand(QaContext& qa, const std::string& args) {
  const RidodEzora* slot = SlotInScene(qa.engine);
  if (!slot) return "not available in this scene";
  const auto space = args.find(' ');
  ForcedFace face;
  if (std::string e = ReadCells(args.substr(0, space), slot->iconInfo.size(), face); !e.empty()) return e;
  if (space != std::string::npos)
    if (std::string e = ReadBlanks(args.substr(args.find_first_not_of(' ', space)), face); !e.empty()) return e;
  face.pending = true;
  // Replaces the stored face as a whole, so nothing of an earlier command, its blanks included,
  // carries over.
  qa.engine.process().Get<ForcedFace>() = face;
  return "";
}

}  // namespace

void RegisterSlotQaCommands(QaHooks& hooks) { hooks.AddCommand("force-face", ForceFaceCommand); }

}  // namespace sv
