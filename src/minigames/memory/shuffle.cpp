/*
 * Deals the memory table and plays the closing reveal. First activation trims the pictures, builds
 * the deck, shuffles it and spawns the cards, in that order, since each step uses the result of
 * the one before. The references collected while spawning are what ShowAllMemoryCard later walks
 * through.
 */
#include "minigames/memory/shuffle.h"

#include <string>

#include "minigames/memory/logic.h"
#include "minigames/memory/memory_card.h"

namespace sv {

namespace {
constexpr float kRevealDelay = 1;
constexpr float kBetweenFlips = 0.3f;
constexpr Color kLoserColor{0.5f, 0.5f, 0.5f, 0.5f};
}  // namespace

Task Shuffle::OnFirstActivation() {
  if (cards.size() > kMaxPictures) {
    engine().log().Warn("Memory: the table holds at most " + std::to_string(kMaxPictures) + " pictures; " +
                        std::to_string(cards.size() - kMaxPictures) + " left out");
    // Must come before DeckOf and ShuffleCards, because the deck and the number of sets given to
    // Logic both follow from this list. With 11 pictures, 2 are dropped and 27 cards are dealt.
    cards.resize(kMaxPictures);
  }
  cardslist = DeckOf(cards, value);
  if (!cards.empty()) {
    ShuffleCards();
    SpawnCards();
  }
  co_return;
}

void Shuffle::ShuffleCards() {
  if (GameObject* camera = engine().Find("Main Camera"))
    if (auto* logic = camera->GetComponent<Logic>()) logic->SetSetsOfCards(static_cast<int32_t>(cards.size()));
  cardslist = Reshuffled(std::move(cardslist), engine().random());
}

void Shuffle::SpawnCards() {
  if (!memorycard) {
    engine().log().Warn("Memory: no card template to deal from");
    return;
  }
  for (size_t j = 0; j < cardslist.size(); ++j) {
    GameObject& copy = engine().Instantiate(memorycard, TablePosition(j, cardslist.size()), templateRotation);
    auto* card = copy.GetComponentInChildren<MemoryCard>();
    // A copy without a MemoryCard stays on the table but is not recorded, so positions in
    // allMemoryCard can then differ from those in cardslist.
    if (!card) continue;
    card->SetMemorycard(cardslist[j].texture, cardslist[j].number, cardslist[j].cardValue);
    allMemoryCard.push_back(card->RefTo(card));
  }
}

Task Shuffle::ShowAllMemoryCard() {
  co_await Seconds(kRevealDelay);
  for (const Ref<MemoryCard>& ref : allMemoryCard)
    if (MemoryCard* card = ref.get(); card && !card->winner) card->SetFaceColor(kLoserColor);
  for (size_t i = 0; i < allMemoryCard.size(); ++i) {
    // Fetched anew in each round, because a card may be destroyed during the wait below.
    MemoryCard* card = allMemoryCard[i].get();
    // Cards that are already face up are skipped without a pause, so the gaps between flips stay
    // even.
    if (!card || card->selected) continue;
    card->PlayShowClip();
    co_await Seconds(kBetweenFlips);
  }
}

void Shuffle::Inspect(FieldVisitor& v) {
  v.Field("cards", cards);
  v.Field("value", value);
  v.Field("cardslist", cardslist, kState);
  v.Field("allMemoryCard", allMemoryCard, kState);
}

}  // namespace sv
