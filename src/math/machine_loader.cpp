/*
 * Turns a machine's JSON text into a ThreeReelMath. LoadThreeReelMath reads the text from a file
 * and ParseThreeReelMath is handed it; both go through Parse for the JSON, Read for the checks and
 * MathOf for copying the figures. A failure at any of these steps comes back as a MachineLoad
 * without math and with an error text, so math has to be tested before use.
 */
#include "math/machine_loader.h"

#include <fstream>
#include <sstream>

#include "platform/assets.h"
#include "platform/install_layout.h"
#include "platform/sprite_catalog_loader.h"
#include "slot/machine_file.h"

namespace sv {
namespace {

// The math of a machine file that was read and checked.
ThreeReelMath MathOf(const ThreeReelMachineFile& file, const std::string& source, const std::string& name) {
  ThreeReelMath math = MakeThreeReelMath();
  math.name = name;
  math.source = source;
  // Each symbol adds one item to each of the three lists, which keeps them parallel: a symbol's id
  // indexes them all. An unnamed symbol with id 4 is called "symbol 4".
  for (size_t id = 0; id < file.iconInfo.size(); ++id) {
    const IconInfo& icon = file.iconInfo[id];
    math.symbolNames.push_back(icon.Name.empty() ? "symbol " + std::to_string(id) : icon.Name);
    math.frequencies.push_back(static_cast<int>(icon.frequency));
    math.iconTypes.push_back(static_cast<int>(icon.iconType));
    // The first symbol of type Bonus becomes the bonus symbol; a later one keeps its type but does
    // not replace the id. Without one, hasBonusSymbol and bonusIconID stay as MakeThreeReelMath
    // set them.
    if (icon.iconType == IconInfo::IconType::Bonus && !math.hasBonusSymbol) {
      math.bonusIconID = static_cast<int>(id);
      math.hasBonusSymbol = true;
    }
  }
  // The file gives a row per reel, while the math wants cell numbers counted down one reel after
  // another, three to a reel. Rows 0, 1, 2 become cells 0, 4, 8.
  for (const LineInfo& line : file.linesInfo.lineInfo) {
    const LineNumbersInfo& rows = line.LineNumbers;
    math.lineNumbers.push_back({static_cast<int32_t>(rows.firstReel), 3 + static_cast<int32_t>(rows.secondReel),
                                6 + static_cast<int32_t>(rows.thirdReel)});
  }
  math.bonusFactors = file.winningAmounts;
  math.picks = file.picks;
  math.maxBet = file.maxBet;
  return math;
}

// Puts one problem on each line, with no newline after the last.
std::string Joined(const std::vector<DataError>& errors) {
  std::string text;
  for (const DataError& e : errors) text += (text.empty() ? "" : "\n") + e.ToString();
  return text;
}

// The machine file as the slot machine reads it. Picture names are checked against the sprite
// registry of the data folder when it has one.
MachineLoad Read(const nlohmann::json& data, const std::string& source, const std::string& name,
                 const std::filesystem::path& dataDir) {
  SpriteCatalog sprites;
  const AssetLookup assets = SpriteNamesLookup(dataDir, sprites);
  DataErrors errors;
  ThreeReelMachineFile machine;
  // The reader collects its problems in errors, so one failed load can report several at once.
  // MathOf runs only on a machine that passed.
  if (!ReadMachineFile(machine, data, source, errors, assets)) return MachineLoad{std::nullopt, Joined(errors.all())};
  return MachineLoad{MathOf(machine, source, name), ""};
}

MachineLoad Parse(const std::string& text, const std::string& source, const std::string& name,
                  const std::filesystem::path& dataDir) {
  std::string problem;
  const std::optional<nlohmann::json> data = ParseJsonText(text, &problem);
  // Text that does not parse never reaches Read, so the source is put in front of the message
  // here.
  if (!data) return MachineLoad{std::nullopt, source + ": not valid JSON: " + problem};
  return Read(*data, source, name, dataDir);
}

}  // namespace

std::filesystem::path DefaultDataDir() { return ShareFolderBeside(RunningProgram(), "starvault"); }

std::filesystem::path MachineFile(const std::filesystem::path& dataDir, const std::string& name) {
  return MachineFilePath(dataDir, name);
}

MachineLoad ParseThreeReelMath(const std::string& text, const std::string& source, const std::string& name,
                               const std::filesystem::path& dataDir) {
  return Parse(text, source, name, dataDir);
}

// The name only labels the result; it is not compared with the file's own name.
MachineLoad LoadThreeReelMath(const std::filesystem::path& file, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  // On some systems opening a directory as a stream succeeds, so it is tested separately;
  // otherwise it would be reported as bad JSON.
  if (!in || std::filesystem::is_directory(file)) return MachineLoad{std::nullopt, file.string() + ": cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  // The data folder is the one the file sits in (<data>/machines/<name>.json).
  return Parse(text.str(), file.string(), name, file.parent_path().parent_path());
}

}  // namespace sv
