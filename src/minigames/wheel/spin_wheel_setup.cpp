/*
 * Supplies the wheel's settings from one copy per process, held in the engine's process store. The
 * first Instance call loads it: the JSON file is read, its fields are filled through Inspect, and
 * a reported problem swaps in a blank setup. Use puts a ready-made setup in the same place, so a
 * later Instance call does not read the file.
 */
#include "minigames/wheel/spin_wheel_setup.h"

#include <memory>

#include "minigames/wheel/wheel_geometry.h"
#include "platform/engine.h"
#include "platform/field_reader.h"
#include "platform/scene_builder.h"

namespace sv {

namespace {

// The process-wide copy, made on first use.
struct SharedWheelSetup {
  std::shared_ptr<SpinWheelSetup> setup;
};

std::string DataPath(Engine& engine) {
  return (engine.config().dataDir / SpinWheelSetup::assetDataPath /
          (std::string(SpinWheelSetup::assetName) + SpinWheelSetup::assetExt))
      .string();
}

std::string FileName() {
  return std::string("data/") + SpinWheelSetup::assetDataPath + SpinWheelSetup::assetName + SpinWheelSetup::assetExt;
}

std::shared_ptr<SpinWheelSetup> LoadSetup(Engine& engine) {
  DataErrors& errors = EngineDataErrors(engine);
  const nlohmann::json json = ReadJsonFile(DataPath(engine), &errors);
  // An empty result counts as a failed read even if no field reports a problem.
  bool ok = !json.empty();
  DataReader reader(json, FileName(), "", &errors);
  SpinWheelSetup setup = ReadSpinWheelSetup(reader, engine, ok);
  if (ok) return std::make_shared<SpinWheelSetup>(std::move(setup));
  engine.log().Warn("The fortune wheel's setup " + FileName() + " is missing or has problems; the blank setup is used");
  return std::make_shared<SpinWheelSetup>();
}

}  // namespace

// Only ever lowers `ok`, so the caller must set it beforehand.
SpinWheelSetup ReadSpinWheelSetup(const DataReader& d, Engine& engine, bool& ok) {
  // The collector may already hold other errors, so the count before and after is compared: 3
  // before and 3 after means this setup added none.
  const size_t errorsBefore = d.errors() ? d.errors()->all().size() : 0;
  SpinWheelSetup setup;
  // A new setup starts with sixteen blank entries, which would pass the count check below without
  // any data.
  setup.rewarItem.clear();
  ReadFields(setup, d, nullptr, AssetLookup{&engine.sprites(), &engine.sounds()});
  d.ReportUnknownKeys();
  if (d.Has("rewarItem") && setup.rewarItem.size() != static_cast<size_t>(kWheelSlices) && d.errors())
    d.errors()->Add({d.file(), "rewarItem", std::to_string(setup.rewarItem.size()) + " entries",
                     "the wheel needs exactly 16 entries, one per slice"});
  if (d.errors() && d.errors()->all().size() != errorsBefore) ok = false;
  return setup;
}

void SpinWheelSetup::Inspect(FieldVisitor& v) {
  v.Field("rewarItem", rewarItem, kRequired);
  v.Field("theme", theme);
  v.Field("speed", speed);
  v.Field("spinDurationMin", spinDurationMin);
  v.Field("spinDurationMax", spinDurationMax);
  v.Field("spinTurnCost", spinTurnCost, AtLeast(0));
  v.Field("freeTurn", freeTurn);
  v.Field("paidTurn", paidTurn);
}

void SpinWheelSetup::Use(Engine& engine, SpinWheelSetup setup) {
  engine.process().Get<SharedWheelSetup>().setup = std::make_shared<SpinWheelSetup>(std::move(setup));
}

// The reference lasts until Use replaces the shared copy.
const SpinWheelSetup& SpinWheelSetup::Instance(Engine& engine) {
  SharedWheelSetup& shared = engine.process().Get<SharedWheelSetup>();
  if (!shared.setup) shared.setup = LoadSetup(engine);
  return *shared.setup;
}

}  // namespace sv
