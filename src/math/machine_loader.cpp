/*
 * Turns a machine's JSON text into a ThreeReelMath. LoadThreeReelMath reads the file and passes
 * the text to ParseThreeReelMath, which parses it and calls Read to fill the struct section by
 * section. The readers report a bad value by throwing DataError through Fail, so they need no
 * error returns; ParseThreeReelMath catches it and puts the source name in front.
 */
#include "math/machine_loader.h"

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sv {
namespace {

using Json = nlohmann::json;

// In reel order: ReadLines uses the same index for the key and for the cell number.
constexpr std::array<const char*, 3> kReelKeys = {"firstReel", "secondReel", "thirdReel"};

// Thrown inside the loader only; turned into MachineLoad::error.
struct DataError {
  std::string message;
};

// Pass a null `value` when there is nothing to show, as for a missing key.
[[noreturn]] void Fail(const std::string& key, const std::string& problem, const Json* value) {
  std::string text = key + ": " + problem;
  if (value) text += " (value " + value->dump() + ")";
  throw DataError{text};
}

// The result refers into `object`, so the parsed document must outlive it. objectKey serves the
// messages alone and is empty at the top level.
const Json& Member(const Json& object, const std::string& objectKey, const char* key) {
  if (!object.is_object()) Fail(objectKey, "must be an object", &object);
  const auto it = object.find(key);
  const std::string full = objectKey.empty() ? key : objectKey + "." + key;
  if (it == object.end()) Fail(full, "missing", nullptr);
  return *it;
}

std::string Key(const std::string& parent, const char* key) {
  return parent.empty() ? key : parent + "." + key;
}

// Returns the position in `names`, so the order of that table fixes the stored codes. A value that
// is not a string ends in the same message as an unknown one, with the choices listed as "A, B or
// C".
template <size_t N>
int EnumValue(const Json& value, const std::string& key, const char* const (&names)[N]) {
  if (value.is_string())
    for (size_t i = 0; i < N; ++i)
      if (value.get<std::string>() == names[i]) return static_cast<int>(i);
  std::string expected;
  for (size_t i = 0; i < N; ++i) expected += (i ? (i + 1 == N ? " or " : ", ") : "") + std::string(names[i]);
  Fail(key, "must be one of " + expected, &value);
}

int IntegerIn(const Json& value, const std::string& key, int min, int max) {
  // The type test comes first, so 3.0 is refused as a non-integer, and the range is tested as long
  // long before the value is narrowed to int.
  if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max)
    Fail(key, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max), &value);
  return value.get<int>();
}

const Json& ArrayOf(const Json& object, const std::string& parent, const char* key, size_t min, size_t max) {
  const Json& a = Member(object, parent, key);
  // A list of the wrong length is reported without its value, which would print the whole list.
  if (!a.is_array() || a.size() < min || a.size() > max)
    Fail(Key(parent, key), "must be a list of " + std::to_string(min) + " to " + std::to_string(max) + " entries",
         a.is_array() ? nullptr : &a);
  return a;
}

// The position in iconInfo is the symbol's ID. Names, frequencies and types get one entry per
// icon, so the three vectors stay parallel.
void ReadSymbols(const Json& root, ThreeReelMath& math) {
  const Json& icons = ArrayOf(root, "", "iconInfo", 1, 64);
  for (size_t id = 0; id < icons.size(); ++id) {
    const std::string key = "iconInfo[" + std::to_string(id) + "]";
    const Json& icon = icons[id];
    // The name is optional. An entry that is not an object gets a placeholder here and is then
    // refused by Member, which names its key.
    const auto name = icon.is_object() ? icon.find("Name") : icon.end();
    const bool named = icon.is_object() && name != icon.end() && name->is_string();
    math.symbolNames.push_back(named ? name->get<std::string>() : "symbol " + std::to_string(id));
    math.frequencies.push_back(EnumValue(Member(icon, key, "frequency"), key + ".frequency", kFrequencyNames));
    const int type = EnumValue(Member(icon, key, "iconType"), key + ".iconType", kIconTypeNames);
    math.iconTypes.push_back(type);
    // The first icon of type 1 becomes the bonus symbol; later ones keep their type but do not
    // replace its ID.
    if (type == 1 && !math.hasBonusSymbol) {
      math.bonusIconID = static_cast<int>(id);
      math.hasBonusSymbol = true;
    }
  }
}

void ReadLines(const Json& root, ThreeReelMath& math) {
  const Json& lines = ArrayOf(Member(root, "", "linesInfo"), "linesInfo", "lineInfo", 1, kMaxPaylines);
  for (size_t a = 0; a < lines.size(); ++a) {
    const std::string key = "linesInfo.lineInfo[" + std::to_string(a) + "]";
    const Json& rows = Member(lines[a], key, "LineNumbers");
    std::array<int32_t, 3> cells{};
    for (int r = 0; r < 3; ++r) {
      const std::string rowKey = key + ".LineNumbers." + kReelKeys[r];
      // Cells are numbered reel by reel, three rows each: row 2 of reel 1 is cell 5.
      cells[r] = 3 * r + EnumValue(Member(rows, key + ".LineNumbers", kReelKeys[r]), rowKey, kRowNames);
    }
    math.lineNumbers.push_back(cells);
  }
}

void ReadBonus(const Json& root, ThreeReelMath& math) {
  const Json& bonus = Member(root, "", "bonus");
  const Json& amounts = ArrayOf(bonus, "bonus", "winningAmounts", 1, 64);
  for (size_t i = 0; i < amounts.size(); ++i) {
    const Json& x = amounts[i];
    if (!x.is_number() || !std::isfinite(x.get<double>()) || x.get<double>() < 0)
      Fail("bonus.winningAmounts[" + std::to_string(i) + "]", "must be a number of at least 0", &x);
    math.bonusFactors.push_back(x.get<float>());
  }
  // Without the key, the count set by MakeThreeReelMath stays and must be checked against the list
  // too, since the opened chests hold different prizes.
  if (bonus.contains("picks"))
    math.picks = IntegerIn(bonus["picks"], "bonus.picks", 1, static_cast<int>(amounts.size()));
  else if (math.picks > static_cast<int>(amounts.size()))
    Fail("bonus.winningAmounts", "needs at least " + std::to_string(math.picks) + " prizes", nullptr);
}

ThreeReelMath Read(const Json& root, const std::string& source, const std::string& name) {
  ThreeReelMath math = MakeThreeReelMath();
  math.name = name;
  math.source = source;
  // Checked before the readers run, because Member would report a bad root under an empty key.
  if (!root.is_object()) Fail("(top level)", "must be an object", nullptr);
  ReadSymbols(root, math);
  ReadLines(root, math);
  ReadBonus(root, math);
  // An absent maxBet keeps the preset value; a given one may not exceed the size of the bet table.
  if (root.contains("maxBet"))
    math.maxBet = IntegerIn(root["maxBet"], "maxBet", 1, static_cast<int>(math.betAmounts.size()));
  return math;
}

}  // namespace

std::filesystem::path DefaultDataDir() { return STARVAULT_DATA_DIR; }

std::filesystem::path MachineFile(const std::filesystem::path& dataDir, const std::string& name) {
  return dataDir / "machines" / (name + ".json");
}

MachineLoad ParseThreeReelMath(const std::string& text, const std::string& source,
                               const std::string& name) {
  MachineLoad load;
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    load.error = source + ": not valid JSON: " + e.what();
    return load;
  }
  try {
    // If Read throws, the assignment does not happen and load.math stays empty, which is how
    // callers recognise a failure.
    load.math = Read(root, source, name);
  } catch (const DataError& e) {
    load.error = source + ": " + e.message;
  }
  return load;
}

MachineLoad LoadThreeReelMath(const std::filesystem::path& file, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return MachineLoad{std::nullopt, file.string() + ": cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseThreeReelMath(text.str(), file.string(), name);
}

}  // namespace sv
