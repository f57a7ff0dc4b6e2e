// Card meshes: rebuilding one two-sided court card and one ten, building the whole standard deck
// (target: 1 ms for all 52), and one frame of the card gamble while a card flies, as game logic
// alone and with the table drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "cards/card.h"
#include "cards/deck_standard.h"
#include "headless_scene.h"
#include "minigames/gamble/card_game.h"
#include "offscreen_frame.h"
#include "profile/bonus_holders.h"

namespace sv {
namespace {

// The gamble's table in a headless game with a stake of 100.
class GambleScene : public HeadlessScene {
 public:
  GambleScene() : HeadlessScene("Blackjack", [](Engine& e) { BetScore::coins(e) = 100; }) {}
  CardGame& game() { return *engine().Find("Blackjack")->GetComponent<CardGame>(); }
  DeckStandard& deck() { return *engine().Find("Deck")->GetComponent<DeckStandard>(); }
  // A card of the deck on an object of its own (not dealt).
  Card& LooseCard(const std::string& text, const std::string& symbol) {
    for (const auto& item : deck().m_itemList)
      if (item.Card->Text == text && item.Card->Symbol == symbol) {
        Card& card = engine().CreateObject("Card").AddComponent<Card>();
        card.Definition = item.Card;
        return card;
      }
    std::abort();
  }
};

void RebuildOne(benchmark::State& state, const char* text, const char* symbol) {
  GambleScene scene;
  Card& card = scene.LooseCard(text, symbol);
  for (auto _ : state) {
    card.Rebuild();
    benchmark::DoNotOptimize(card.vertexCount());
  }
  state.counters["vertices"] = card.vertexCount();
}

void BM_RebuildCourtCard(benchmark::State& state) { RebuildOne(state, "K", "Heart"); }
BENCHMARK(BM_RebuildCourtCard);

void BM_RebuildTen(benchmark::State& state) { RebuildOne(state, "10", "Spade"); }
BENCHMARK(BM_RebuildTen);

void BM_BuildAll52(benchmark::State& state) {
  GambleScene scene;
  std::vector<Card*> cards;
  for (const auto& item : scene.deck().m_itemList) {
    Card& card = scene.engine().CreateObject("Card").AddComponent<Card>();
    card.Definition = item.Card;
    cards.push_back(&card);
  }
  for (auto _ : state)
    for (Card* card : cards) card->Rebuild();
  state.counters["cards"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_BuildAll52)->Unit(benchmark::kMicrosecond);

// A card dealt to the table, without a guess to judge (a lost guess would leave the table).
Card& FlyingCard(GambleScene& scene) {
  scene.deck().Reset();
  scene.game().HitDealer();
  return *scene.game().m_dealer.back();
}

void Refly(Card& card) {
  if (!card.m_flying) card.SetFlyTarget(card.m_flyTarget + Vec3{3, -4, 0}, card.m_flyTarget, 0.5f);
}

void BM_GambleFrameDuringFlight(benchmark::State& state) {
  GambleScene scene;
  Card& card = FlyingCard(scene);
  for (auto _ : state) {
    Refly(card);
    scene.Step();
  }
  scene.Trim();
}
BENCHMARK(BM_GambleFrameDuringFlight);

void BM_GambleFrameDuringFlightDrawn(benchmark::State& state) {
  GambleScene scene;
  Card& card = FlyingCard(scene);
  OffscreenFrame frame(scene);
  if (!frame.ok()) {
    state.SkipWithError("no offscreen video");
    return;
  }
  for (auto _ : state) {
    Refly(card);
    scene.Step();
    frame.Draw(scene);
  }
  scene.Trim();
}
BENCHMARK(BM_GambleFrameDuringFlightDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
