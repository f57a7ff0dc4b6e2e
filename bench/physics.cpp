// Physics steps: fifteen 2D boxes dropping into a 5 x 3 grid, and five dice thrown onto a table.
// One iteration is a whole drop or throw in a fresh world; items are physics frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/collider3d.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/physics3d.h"

namespace sv {
namespace {

constexpr int kDropFrames = 90;   // the boxes land and settle
constexpr int kThrowFrames = 120;  // the dice land and settle

std::unique_ptr<Engine> DropScene() {
  auto e = std::make_unique<Engine>(EngineConfig{}, EngineServices{});
  GameObject& floor = e->CreateObject("Floor");
  floor.AddComponent<BoxCollider2D>().size = {20, 1};
  for (int column = 0; column < 5; ++column)
    for (int slot = 0; slot < 3; ++slot) {
      GameObject& box = e->CreateObject("Symbol");
      // Columns stand 1.05 apart from x = -2.1 to 2.1, and each starts its boxes at heights 4,
      // 5.25 and 6.5, so they land one after another.
      box.transform.localPosition = {1.05f * static_cast<float>(column) - 2.1f, 4.0f + 1.25f * static_cast<float>(slot), 0};
      auto& rb = box.AddComponent<Rigidbody2D>();
      rb.gravityScale = 15;
      // Without rotation the boxes cannot tip over, which keeps each column a stack of three.
      rb.fixedRotation = true;
      box.AddComponent<BoxCollider2D>();
    }
  return e;
}

std::unique_ptr<Engine> ThrowScene() {
  auto e = std::make_unique<Engine>(EngineConfig{}, EngineServices{});
  e->Subsystem<PhysicsWorld3D>().SetGravity({0, -60, 0});
  GameObject& table = e->CreateObject("Table");
  // Half the collider's height of 10 below zero, which puts the table's top at y = 0.
  table.transform.localPosition = {0, -5, 0};
  table.AddComponent<BoxCollider>().size = {200, 10, 200};
  for (int i = 0; i < 5; ++i) {
    GameObject& die = e->CreateObject("Die");
    const float f = static_cast<float>(i);
    die.transform.localPosition = {4 * f - 8, 8, 10};
    // Rotation and impulses depend on the index alone, so the dice move differently from each
    // other but start alike in every iteration. Die 0 starts unrotated at x = -8, die 4 at x = 8
    // turned by 80, 140 and 40.
    die.transform.localRotation = Quat::Euler(20 * f, 35 * f, 10 * f);
    die.transform.localScale = {3, 3, 3};
    die.AddComponent<BoxCollider>();
    auto& rb = die.AddComponent<Rigidbody3D>();
    rb.AddImpulse({-3 * f, -90 - 10 * f, -20});
    rb.AddAngularImpulse({-50, -30 * f, -100});
  }
  return e;
}

// The scene builder and frame count are template arguments, so both benchmarks share one timing
// loop.
template <std::unique_ptr<Engine> (*Scene)(), int kFrames>
void BM_Physics(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = Scene();
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) engine->Step();
    state.PauseTiming();
    // Destroyed explicitly while timing is paused; left to the end of the scope, the teardown
    // would run after timing resumes and be measured.
    engine.reset();
    state.ResumeTiming();
  }
  // Ten drops of 90 frames count as 900 items.
  state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_Drop15Boxes2D(benchmark::State& state) { BM_Physics<DropScene, kDropFrames>(state); }
BENCHMARK(BM_Drop15Boxes2D)->Unit(benchmark::kMicrosecond);

void BM_Throw5Dice3D(benchmark::State& state) { BM_Physics<ThrowScene, kThrowFrames>(state); }
BENCHMARK(BM_Throw5Dice3D)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
