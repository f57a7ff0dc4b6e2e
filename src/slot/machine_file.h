#pragma once
// The machine file of a three-reel slot (data/machines/<name>.json), read one way by the slot
// machine, the math tools and --check-data: the strip and motion tunables, the symbols in ID
// order, the paylines and the pick bonus. Each field and its limits are declared once, in
// InspectMachineFields; what play needs beyond single fields is CheckMachineShape.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_reader.h"
#include "platform/field_reader.h"
#include "slot/line_machine_fields.h"
#include "slot/payout.h"
#include "slot/slot_records.h"

namespace sv {

// Coins per line by bet index; "maxBet" is how many of them the player may choose.
inline constexpr std::array<float, 3> kThreeReelBets = {1, 2, 3};
inline constexpr size_t kMinMachineSymbols = 11;  // the paytable's roles: IDs 0 (seven) to 10 (bell)
inline constexpr size_t kMaxMachineSymbols = 16;  // the payout classifies IDs 0 to 15
inline constexpr int32_t kMaxStripLength = 200;   // strip positions are objects built at every spin

// The pick bonus of a machine file ("bonus"): the chests' prize factors and the chests a bonus
// game opens (the math's figure; the game opens as many as the trigger gives).
struct MachineBonusFields {
  std::vector<float>& winningAmounts;
  int32_t& picks;
  void Inspect(FieldVisitor& v);
};

// The fields of a machine file, declared for any record that holds them under these names (the
// slot machine for its scene data and QA, ThreeReelMachineFile for the tools). `fromFile`: read from a
// machine file, which must give the strip length. The fields every line machine gives are
// InspectLineMachineFields, with this machine's bet limit.
template <typename Machine>
void InspectMachineFields(FieldVisitor& v, Machine& m, bool fromFile) {
  v.Field("iconsPerReel", m.iconsPerReel, {.required = fromFile, .min = 1, .max = kMaxStripLength});
  v.Field("iconsPerReelDifference", m.iconsPerReelDifference, Range(0, 50));
  const auto rebound = [&m](FieldVisitor& own) {
    own.Field("reboundAmount", m.reboundAmount, Range(0, 100));
    own.Field("reboundSpeed", m.reboundSpeed, Range(0, 1000));
  };
  const auto fixedBets = [](FieldVisitor&) {};  // the bets are kThreeReelBets
  InspectLineMachineFields(v, m, Range(1, static_cast<double>(kThreeReelBets.size())), rebound, fixedBets);
}

// A machine file's contents outside a scene (no links resolved): what the math tools read.
struct ThreeReelMachineFile {
  int32_t iconsPerReel = 0;
  int32_t iconsPerReelDifference = 0;
  float iconSize = 1;
  int32_t reboundAmount = 0;
  int32_t reboundSpeed = 0;
  int32_t maxBet = 3;
  PayoutOrder payoutOrder = PayoutOrder::fromLeft;
  std::vector<IconInfo> iconInfo;
  LinesInfo linesInfo;
  std::vector<float> winningAmounts;
  int32_t picks = 3;
  void Inspect(FieldVisitor& v);
};

// data/machines/<name>.json of the data folder, and the name messages give it.
std::filesystem::path MachineFilePath(const std::filesystem::path& dataDir, const std::string& machine);
std::string MachineFileLabel(const std::string& machine);

// Adds a data error, naming `file`, for each thing that keeps the machine from playing: symbols
// for every role of the paytable and no more than it classifies, 1 to kMaxPaylines paylines,
// at least one prize factor and no more picks than prizes. Returns true when none was found.
bool CheckMachineShape(const std::vector<IconInfo>& icons, const LinesInfo& lines,
                       const std::vector<float>& prizes, int32_t picks, const std::string& file,
                       DataErrors& errors);

// Reads and checks a machine file without a scene; true when it can be played.
bool LoadMachineFile(ThreeReelMachineFile& machine, const std::filesystem::path& file, const std::string& shownName,
                     DataErrors& errors, const AssetLookup& assets);
// The same from the file's contents already parsed.
bool ReadMachineFile(ThreeReelMachineFile& machine, const nlohmann::json& data, const std::string& shownName,
                     DataErrors& errors, const AssetLookup& assets);

}  // namespace sv
