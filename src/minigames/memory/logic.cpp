/*
 * Keeps the list of turned cards and decides when the game ends. CheckCards stores a card, has its
 * picture counted and, on the third match, marks the winners, sets winScore and calls GameEnd,
 * which pays out and announces the result. winScore must therefore be set before GameEnd runs on
 * that path.
 */
#include "minigames/memory/logic.h"

#include <string>

#include "minigames/memory/click_controller.h"
#include "minigames/memory/memory_card.h"
#include "minigames/memory/shuffle.h"
#include "platform/engine.h"

namespace sv {

namespace {
constexpr int32_t kCardsToWin = 3;
}  // namespace

Task Logic::OnFirstActivation() {
  cardsOpen = 0;
  co_return;
}

void Logic::CheckCards(MemoryCard& mc) {
  // A card beyond the 20 entries is neither stored nor counted as a try, and it cannot end the
  // game.
  if (cardsOpen >= static_cast<int32_t>(kCapacity)) {
    engine().log().Warn("Memory: the face-up list is full; card " + std::to_string(mc.cardnumber) + " is not counted");
    return;
  }
  // The order matters: the card is stored at index cardsOpen, CountCards reads up to and including
  // that index, and only then does cardsOpen grow, so that SetWinners can stop before it.
  cards[static_cast<size_t>(cardsOpen)] = mc.RefTo(&mc);
  CountCards(mc);
  cardsOpen += 1;
  engine().log().Info("Broj karata koje se poklapaju: " + std::to_string(numMatchedCards));
  nroftries += 1;
  // Equality makes a picture win once: a fourth card of it would count 4 and not end the game
  // again.
  if (numMatchedCards == kCardsToWin) {
    SetWinners(mc);
    winScore = mc.cardValue;
    GameEnd();
  }
}

void Logic::CountCards(MemoryCard& mc) {
  numMatchedCards = 0;
  for (int32_t i = 0; i <= cardsOpen && i < static_cast<int32_t>(kCapacity); ++i)
    if (MemoryCard* card = cards[static_cast<size_t>(i)].get(); card && card->cardnumber == mc.cardnumber)
      ++numMatchedCards;
}

void Logic::SetWinners(MemoryCard& mc) {
  for (int32_t i = 0; i < cardsOpen && i < static_cast<int32_t>(kCapacity); ++i)
    if (MemoryCard* card = cards[static_cast<size_t>(i)].get(); card && card->cardnumber == mc.cardnumber)
      card->winner = true;
}

void Logic::GameEnd() {
  Engine& e = engine();
  GameObject* mainCamera = e.Find("Main Camera");
  if (mainCamera) {
    // Clicks are switched off before the reveal starts, so the pointer cannot turn more cards
    // during it.
    if (auto* click = mainCamera->GetComponent<ClickController>()) click->enabled = false;
    if (auto* shuffle = mainCamera->GetComponent<Shuffle>()) shuffle->StartSequence(shuffle->ShowAllMemoryCard());
  }
  e.log().Info("Game has ended, number of tries: " + std::to_string(nroftries));
  // The score is written before the broadcast, so receivers of "GameFinished" can already read it.
  MemoryScore::coins(e) = static_cast<float>(winScore);
  memoryScore.tempCoins = static_cast<float>(winScore);
  e.log().Info("dobili ste: " + std::to_string(winScore));
  if (GameObject* ui = e.Find("UI Root")) ui->BroadcastMessage("GameFinished");
  else e.log().Warn("Memory: no \"UI Root\" to show the result on");
}

void Logic::CardsMatching() {
  for (size_t i = 0; i < 2; ++i)
    if (MemoryCard* card = cards[i].get()) card->RemoveCard();
  const int32_t before = setsofcards;
  setsofcards -= 1;
  // The value from before the decrement is tested, so the game ends as the last set goes from 1 to
  // 0.
  if (before == 1) GameEnd();
}

void Logic::CardsNotMatching() {
  for (size_t i = 0; i < 2; ++i)
    if (MemoryCard* card = cards[i].get()) card->Hide();
}

void Logic::Inspect(FieldVisitor& v) {
  v.Field("setsofcards", setsofcards, kState);
  v.Field("nroftries", nroftries, kState);
  v.Field("cardsOpen", cardsOpen, kState);
  v.Field("numMatchedCards", numMatchedCards, kState);
  v.Field("winScore", winScore, kState);
}

}  // namespace sv
