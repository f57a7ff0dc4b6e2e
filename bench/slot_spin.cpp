// The main slot machine: one full game spin (all three strips rebuilt with their objects, then the
// face evaluated on every payline) and one frame of the slot scene while the reels run.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/sound_synth.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/pref_store.h"
#include "platform/rendering.h"
#include "platform/scene_builder.h"
#include "platform/scene_registry.h"
#include "platform/sprite_catalog_loader.h"
#include "profile/profile_types.h"
#include "profile/user_data.h"
#include "slot/ridod_ezora.h"
#include "slot/slot_types.h"

namespace sv {
namespace {

// The scene "Reelhaven" on a bare engine with the game's catalogues.
class SlotScene {
 public:
  SlotScene() {
    log_.SetEcho(false);
    RegisterPlatformComponents(types_);
    RegisterProfileComponents(types_);
    RegisterSlotComponents(types_);
    scenes_.Add(SceneEntry{"Reelhaven", "reelhaven.json", [this](Engine& engine, const nlohmann::json& data) {
                             DataReader scene(data, "data/scenes/reelhaven.json", "", &EngineDataErrors(engine));
                             BuildSceneObjects(engine, scene, types_);
                           }});
    EngineServices services;
    services.prefs = &prefs_;
    services.audio = &audio_;
    services.log = &log_;
    services.scenes = &scenes_;
    EngineConfig config;
    config.dataDir = STARVAULT_DATA_DIR;
    engine_ = std::make_unique<Engine>(config, services);
    DataErrors& errors = EngineDataErrors(*engine_);
    LoadSpriteCatalog(config.dataDir / "art" / "sprites.json", engine_->sprites(), &errors);
    for (const auto& [name, recipe] : LoadSoundRecipes((config.dataDir / "sounds.json").string(), &errors))
      engine_->sounds().Add(name, recipe.value("duration", 0.0f));
    engine_->LoadSceneNow("Reelhaven");
    engine_->Step();
  }
  Engine& engine() { return *engine_; }
  RidodEzora& slot() { return *engine_->Find("SlotCamera")->GetComponent<RidodEzora>(); }
  // Keeps the recording sink and the log from growing without bound.
  void Trim() {
    audio_.events.clear();
    log_.TakeRecent();
  }

 private:
  Log log_;
  MemoryPrefStore prefs_;
  RecordingAudioSink audio_;
  ComponentTypes types_;
  SceneRegistry scenes_;
  std::unique_ptr<Engine> engine_;
};

void BM_GameSpin(benchmark::State& state) {
  SlotScene scene;
  RidodEzora& slot = scene.slot();
  for (auto _ : state) {
    slot.GenerateNewReels();
    slot.CalculatePayout();
    benchmark::DoNotOptimize(slot.linesInfo.lineInfo[0].winningValue);
  }
}
BENCHMARK(BM_GameSpin);

void BM_SlotFrameWhileReelsRun(benchmark::State& state) {
  SlotScene scene;
  RidodEzora& slot = scene.slot();
  // No double-payout offer may stand in for a spin.
  FindProfile(scene.engine())->doubleWinEnabled = false;
  auto anyReelRuns = [&] {
    for (const ReelInfo& reel : slot.reelInfo)
      if (reel.spinning) return true;
    return false;
  };
  for (auto _ : state) {
    if (!anyReelRuns()) {
      state.PauseTiming();
      while (slot.spinning) scene.engine().Step();
      scene.Trim();
      slot.StartSequence(slot.Spin(0));  // free, so the balance never runs out
      while (!anyReelRuns()) scene.engine().Step();
      state.ResumeTiming();
    }
    scene.engine().Step();
  }
}
BENCHMARK(BM_SlotFrameWhileReelsRun);

}  // namespace
}  // namespace sv
