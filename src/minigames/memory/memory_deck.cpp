/*
 * Produces the cards to deal and their places: DeckOf's list goes through Reshuffled, and a
 * record's index in the result is the index TablePosition expects.
 */
#include "minigames/memory/memory_deck.h"

namespace sv {

std::vector<MemoryDeckCard> DeckOf(const std::vector<Texture>& pictures, const std::vector<int32_t>& values) {
  std::vector<MemoryDeckCard> deck;
  deck.reserve(pictures.size() * kCardsPerPicture);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int32_t value = i < values.size() ? values[i] : 0;
    for (size_t k = 0; k < kCardsPerPicture; ++k)
      deck.push_back({static_cast<int32_t>(i), pictures[i], value});
  }
  return deck;
}

std::vector<MemoryDeckCard> Reshuffled(std::vector<MemoryDeckCard> deck, Random& random) {
  std::vector<MemoryDeckCard> shuffled;
  shuffled.reserve(deck.size());
  // Taken before the loop because every erase shortens the deck; comparing i with deck.size()
  // would stop a deck of 6 after 3 cards.
  const size_t n = deck.size();
  for (size_t i = 0; i < n; ++i) {
    const auto k = static_cast<size_t>(random.Range(0, static_cast<int32_t>(deck.size())));
    shuffled.push_back(deck[k]);
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return shuffled;
}

size_t TableRows(size_t count) {
  // Rounds up, so 7 cards need 3 rows and 0 cards need none.
  return count / kCardsPerPicture + (count % kCardsPerPicture != 0 ? 1 : 0);
}

Vec3 TablePosition(size_t index, size_t count) {
  const auto c = static_cast<float>(index % kCardsPerPicture);
  const auto r = static_cast<float>(index / kCardsPerPicture);
  const auto rows = static_cast<float>(TableRows(count));
  // Card 4 of 9 has column 1, row 1 and 3 rows, which gives x = -0.01 and z = -0.36.
  return {c + c * 0.17f - 1.5f + 0.17f + 0.15f, 0, r + r * 0.17f - rows * 0.5f + 0.17f - 0.2f};
}

}  // namespace sv
