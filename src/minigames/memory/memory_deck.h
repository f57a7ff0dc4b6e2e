#pragma once
// The memory table's deck before it is dealt: three records per picture, shuffled by moving a
// random record of the old deck to the end of a new one until the old deck is empty, and the
// place on the table of every dealt card (rows of three, centred on the table).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/assets.h"
#include "platform/geometry.h"
#include "platform/inspect.h"
#include "platform/random.h"

namespace sv {

// One card to deal.
struct MemoryDeckCard {
  int32_t number = 0;  // the picture's index
  Texture texture;     // the picture
  int32_t cardValue = 0;
  friend bool operator==(const MemoryDeckCard&, const MemoryDeckCard&) = default;
  void Inspect(FieldVisitor& v) {
    v.Field("number", number);
    v.Field("texture", texture);
    v.Field("cardValue", cardValue);
  }
};

// Every picture is on exactly three cards.
inline constexpr size_t kCardsPerPicture = 3;
// The face-up list holds 20 cards, so a table has at most nine pictures (19 turns at most).
inline constexpr size_t kMaxPictures = 9;

// Three records of each picture in picture order; a picture without a value is worth 0.
std::vector<MemoryDeckCard> DeckOf(const std::vector<Texture>& pictures, const std::vector<int32_t>& values);

// The deck reordered: n times, a record drawn uniformly from what is left moves to the new deck.
std::vector<MemoryDeckCard> Reshuffled(std::vector<MemoryDeckCard> deck, Random& random);

// Rows needed for `count` cards in rows of three.
size_t TableRows(size_t count);

// Table position of card `index` (deal order) among `count`: x = 1.17 c - 1.18, y = 0,
// z = 1.17 r - 0.5 rows - 0.03 for column c and row r.
Vec3 TablePosition(size_t index, size_t count);

}  // namespace sv
