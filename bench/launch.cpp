// From launch to the slot's first frame, as the window does it: the game made with the window's
// options (its sounds made lazily, a real store in a temp folder), the slot scene loaded, its
// first frame stepped (first activations) and drawn by the software renderer. The art is drawn
// from its SVG with an empty cache folder (the first start) or read from the cache folder a
// start before filled (every later one). Beside it, what making every sound up front used to add
// to the start.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>

#include "app/audio_output.h"
#include "app/game_app.h"
#include "app/screenshot.h"
#include "app/sound_synth.h"

namespace sv {
namespace {

const std::filesystem::path kCacheDir = std::filesystem::temp_directory_path() / "starvault-bench-launch-cache";
const std::filesystem::path kUserDir = std::filesystem::temp_directory_path() / "starvault-bench-launch";

AppOptions WindowOptions(AudioSink* audio) {
  AppOptions options;
  options.headless = false;
  options.seed = 1;
  options.userDir = kUserDir;
  options.echoLog = false;
  options.offline = true;
  options.startScene = "Reelhaven";
  options.audio = audio;
  options.cacheDir = kCacheDir;
  return options;
}

// Every start is a fresh profile's: a stored one would change what the first frame shows (a
// rating prompt after some starts).
void ForgetTheProfile() { std::filesystem::remove_all(kUserDir); }

// One start up to the first slot frame drawn.
void LaunchOnce(SdlAudioSink& audio) {
  GameApp app(WindowOptions(&audio));
  audio.UseLibrary(app.sounds());
  app.Start();
  app.Step();
  SDL_Surface* frame = RenderOffscreen(app.engine(), &app.gui(), app.artSource(), &app.log());
  benchmark::DoNotOptimize(frame);
  SDL_FreeSurface(frame);
  audio.UseLibrary(nullptr);
}

// Argument 0: every start finds the cache folder empty; 1: filled by the start before.
void BM_LaunchToFirstSlotFrame(benchmark::State& state) {
  const bool warm = state.range(0) == 1;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudioSink audio;  // opened once, as the window's outlives everything
  EnsureOffscreenVideo();
  std::filesystem::remove_all(kCacheDir);
  if (warm) LaunchOnce(audio);
  for (auto _ : state) {
    state.PauseTiming();
    ForgetTheProfile();
    if (!warm) std::filesystem::remove_all(kCacheDir);
    state.ResumeTiming();
    LaunchOnce(audio);
  }
  state.SetLabel(warm ? "art from the cache folder" : "art drawn, cache folder empty");
}
BENCHMARK(BM_LaunchToFirstSlotFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(8);

// The parts of the launch: making the game (store, catalogues, scene list) and the slot's scene
// with its first frame stepped, then drawing that frame with cold art and no cache folder.
void BM_MakeTheGameAndItsSlotScene(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudioSink audio;
  for (auto _ : state) {
    state.PauseTiming();
    ForgetTheProfile();
    state.ResumeTiming();
    GameApp app(WindowOptions(&audio));
    app.Start();
    app.Step();
  }
}
BENCHMARK(BM_MakeTheGameAndItsSlotScene)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_DrawTheSlotsFirstFrameWithColdArt(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SdlAudioSink audio;
  EnsureOffscreenVideo();
  AppOptions options = WindowOptions(&audio);
  options.cacheDir.clear();
  ForgetTheProfile();
  GameApp app(options);
  app.Start();
  app.Step();
  for (auto _ : state) {
    SDL_Surface* frame = RenderOffscreen(app.engine(), &app.gui(), app.artSource(), &app.log());
    benchmark::DoNotOptimize(frame);
    SDL_FreeSurface(frame);
  }
}
BENCHMARK(BM_DrawTheSlotsFirstFrameWithColdArt)->Unit(benchmark::kMillisecond)->Iterations(8);

// Every sound of data/sounds.json synthesised in turn: the work the start no longer waits for.
void BM_SynthesiseEverySound(benchmark::State& state) {
  const auto recipes = LoadSoundRecipes((std::filesystem::path(STARVAULT_DATA_DIR) / "sounds.json").string());
  for (auto _ : state)
    for (const auto& [name, recipe] : recipes) benchmark::DoNotOptimize(SynthesizeSound(recipe, 44100, "sounds", name));
  state.counters["sounds"] = static_cast<double>(recipes.size());
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace sv
