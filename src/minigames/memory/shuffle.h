#pragma once
// The memory table's dealer, on "Main Camera": on first activation it builds the deck (three
// records per picture), shuffles it and lays a copy of the card template for every record in rows
// of three. At the end of the game its reveal greys the losing cards and turns the face-down ones
// over one after another.
#include <cstdint>
#include <vector>

#include "minigames/memory/memory_deck.h"
#include "platform/component.h"
#include "platform/engine.h"

namespace sv {

class MemoryCard;

class Shuffle final : public Component {
  SV_COMPONENT(Shuffle)
 public:
  using Card = MemoryDeckCard;

  ObjectTemplate memorycard;          // the template of every card
  Quat templateRotation;              // the template's own rotation (the cards lie flat)
  std::vector<Texture> cards;         // one picture per kind
  std::vector<int32_t> value;         // the coin value of each picture
  std::vector<Card> cardslist;        // the deck, in deal order once shuffled
  std::vector<Ref<MemoryCard>> allMemoryCard;  // every dealt card, in deal order

  Task OnFirstActivation() override;
  // Tells the rules how many pictures there are and shuffles the deck.
  void ShuffleCards();
  // Lays one card per deck record at its table position.
  void SpawnCards();
  // The reveal: after 1 s the losers turn half grey and half transparent and every face-down card
  // turns over, 0.3 s apart.
  Task ShowAllMemoryCard();

  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
