#pragma once
// The memory game's rules, on the scene object "Main Camera". Every turned card is added to the
// face-up list; when three face-up cards show the picture of the card turned last, those three
// win, the picture's value is written into MemoryScore, input stops, the table is revealed and
// "GameFinished" is broadcast to "UI Root".
#include <array>
#include <cstdint>

#include "platform/component.h"
#include "profile/bonus_holders.h"

namespace sv {

class MemoryCard;

class Logic final : public Component {
  SV_COMPONENT(Logic)
 public:
  static constexpr size_t kCapacity = 20;

  std::array<Ref<MemoryCard>, kCapacity> cards;  // face-up cards in the order turned
  int32_t setsofcards = 0;      // pictures on the table
  int32_t nroftries = 0;        // cards turned so far
  int32_t cardsOpen = 0;        // entries used in `cards`
  int32_t numMatchedCards = 0;  // face-up cards showing the last turned card's picture
  int32_t winScore = 0;         // the coins won
  MemoryScore memoryScore;

  Task OnFirstActivation() override;

  // A card was turned face up: counts it, and ends the game on the third of a picture.
  void CheckCards(MemoryCard& mc);
  // `numMatchedCards` := face-up cards (mc included) with mc's picture.
  void CountCards(MemoryCard& mc);
  // Marks every face-up card with mc's picture as a winner.
  void SetWinners(MemoryCard& mc);
  // Stops input, starts the reveal, pays `winScore` into MemoryScore and tells "UI Root".
  void GameEnd();
  // Pair rules kept for scene bindings: the first two face-up cards leave the table...
  void CardsMatching();
  // ... or turn back face down.
  void CardsNotMatching();
  void SetSetsOfCards(int32_t i) { setsofcards = i; }

  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
