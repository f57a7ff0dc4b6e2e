#pragma once
// CardDeck: the composition of a deck (definitions and how many copies of each), the draw pile
// built from it, its shuffle and the pops a card game deals from.
#include <memory>
#include <vector>

#include "cards/card_def.h"
#include "platform/component.h"

namespace sv {

class Random;

class CardDeck : public Component {
  SV_COMPONENT(CardDeck)
 public:
  struct DeckItem {
    int32_t Count = 1;                   // copies of the card in the deck
    std::shared_ptr<const CardDef> Card;
  };

  std::vector<DeckItem> m_itemList;                  // the deck's composition
  std::vector<std::shared_ptr<const CardDef>> m_cards;  // the draw pile; the last is the top card

  // Fills the composition; a plain deck keeps the one it was given.
  virtual void Initialize() {}
  // The pile becomes every item's card, Count times each, in item order.
  void Reset();
  // Visits every position once in ascending order and swaps it with a uniformly drawn one
  // (deliberately not a Fisher-Yates shuffle: the deal order depends on it).
  void Shuffle();
  void Shuffle(Random& random);
  // Takes the top card off the pile; nullptr when the pile is empty.
  std::shared_ptr<const CardDef> Pop();
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
