/*
 * Keeps the draw pile apart from the composition: Reset refills it from m_itemList, Shuffle
 * reorders it in place and Pop takes from its end. Pop returns nothing until Reset has run on a
 * filled composition.
 */
#include "cards/card_deck.h"

#include <utility>

#include "platform/engine.h"

namespace sv {

void CardDeck::Reset() {
  m_cards.clear();
  // Copies share one definition, and a Count of 0 or less adds none.
  for (const DeckItem& item : m_itemList)
    for (int32_t i = 0; i < item.Count; ++i) m_cards.push_back(item.Card);
}

void CardDeck::Shuffle() { Shuffle(engine().random()); }

void CardDeck::Shuffle(Random& random) {
  const auto size = static_cast<int32_t>(m_cards.size());
  for (int32_t i = 0; i < size; ++i) {
    const int32_t j = random.Range(0, size);
    if (j != i) std::swap(m_cards[i], m_cards[j]);
  }
}

std::shared_ptr<const CardDef> CardDeck::Pop() {
  if (m_cards.empty()) return nullptr;
  auto top = std::move(m_cards.back());
  m_cards.pop_back();
  return top;
}

void CardDeck::Inspect(FieldVisitor& v) {
  int32_t left = static_cast<int32_t>(m_cards.size());
  v.Field("cardsLeft", left, kReadOnly);
}

}  // namespace sv
