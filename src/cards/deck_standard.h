#pragma once
// DeckStandard: the 52 cards of a French deck, one copy each, all of one atlas and one stock:
// hearts, spades, diamonds, clubs, each from the ace to the king.
#include "cards/card_deck.h"

namespace sv {

class DeckStandard final : public CardDeck {
  SV_COMPONENT(DeckStandard)
 public:
  Ref<CardAtlas> Atlas;
  Ref<CardStock> Stock;

  void Initialize() override;
  void Inspect(FieldVisitor& v) override;
};

}  // namespace sv
