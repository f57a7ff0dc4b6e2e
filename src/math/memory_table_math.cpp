/*
 * Reads a picture list and its prizes from a scene's JSON and averages them into an expected
 * prize. LoadMemoryTable finds the component through FindDealer and returns either a filled table
 * or an error text that names the file. A caller therefore tests the table before passing it to
 * MemoryExpectedPayout.
 */
#include "math/memory_table_math.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "minigames/memory/memory_deck.h"

namespace sv {
namespace {

constexpr const char* kDealer = "Shuffle";

// Returns the first match as a pointer into `scene`, so the JSON must outlive its use. Entries of
// the wrong shape are passed over.
const nlohmann::json* FindDealer(const nlohmann::json& scene) {
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return nullptr;
  for (const nlohmann::json& object : scene["objects"]) {
    if (!object.is_object() || !object.contains("components") || !object["components"].is_array()) continue;
    for (const nlohmann::json& component : object["components"])
      if (component.is_object() && component.value("type", "") == kDealer) return &component;
  }
  return nullptr;
}

}  // namespace

std::filesystem::path MemorySceneFile(const std::filesystem::path& dataDir) {
  return dataDir / "scenes" / "memorygame.json";
}

MemoryTableLoad LoadMemoryTable(const std::filesystem::path& sceneFile) {
  const std::string source = sceneFile.string();
  std::ifstream in(sceneFile);
  if (!in) return {std::nullopt, source + ": cannot be read"};
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  if (scene.is_discarded()) return {std::nullopt, source + ": not JSON"};
  const nlohmann::json* dealer = FindDealer(scene);
  if (!dealer) return {std::nullopt, source + ": no " + kDealer + " component"};
  const nlohmann::json cards = dealer->value("cards", nlohmann::json::array());
  const nlohmann::json values = dealer->value("value", nlohmann::json::array());
  if (!cards.is_array() || !values.is_array()) return {std::nullopt, source + ": cards and value must be lists"};
  MemoryTableMath table;
  table.pictures = cards.size();
  for (const nlohmann::json& v : values) {
    if (!v.is_number_integer()) return {std::nullopt, source + ": value: every entry must be a whole number"};
    table.values.push_back(v.get<int32_t>());
  }
  return {table, ""};
}

double MemoryExpectedPayout(const MemoryTableMath& table) {
  const size_t dealt = std::min(table.pictures, kMaxPictures);
  if (dealt == 0) return 0;
  double sum = 0;
  // A picture without a value adds 0 but still counts in the divisor: four dealt pictures with the
  // values 10, 20 and 30 give 60 / 4 = 15.
  for (size_t i = 0; i < dealt && i < table.values.size(); ++i) sum += table.values[i];
  return sum / static_cast<double>(dealt);
}

}  // namespace sv
