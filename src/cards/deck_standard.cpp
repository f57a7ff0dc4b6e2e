/*
 * Writes the composition of a 52-card deck, with one shared definition per card. It fills only the
 * item list, so Reset must follow before cards can be drawn.
 */
#include "cards/deck_standard.h"

#include <string>

#include "platform/engine.h"

namespace sv {
namespace {

constexpr const char* kSuits[4] = {"Heart", "Spade", "Diamond", "Club"};
constexpr const char* kPicturePrefixes[4] = {"H-", "S-", "D-", "C-"};
constexpr const char* kCourtTexts[3] = {"J", "Q", "K"};
constexpr const char* kCourtPictures[3] = {"Jack", "Queen", "King"};

}  // namespace

void DeckStandard::Inspect(FieldVisitor& v) {
  v.Field("Atlas", Atlas);
  v.Field("Stock", Stock);
  CardDeck::Inspect(v);
}

void DeckStandard::Initialize() {
  const CardAtlas* atlas = Atlas.get();
  engine().log().Info(std::string("Atlas = ") + (atlas ? atlas->gameObject().name() : ""));
  // Clearing first keeps a second call from doubling the deck.
  m_itemList.clear();
  m_itemList.reserve(52);
  for (int suit = 0; suit < 4; ++suit) {
    auto add = [&](CardDef def) { m_itemList.push_back({1, std::make_shared<const CardDef>(std::move(def))}); };
    add(CardDef(Atlas, Stock, "A", kSuits[suit], 1));
    // The rank serves both as the text shape's name and as the pip pattern.
    for (int rank = 2; rank <= 10; ++rank) add(CardDef(Atlas, Stock, std::to_string(rank), kSuits[suit], rank));
    for (int court = 0; court < 3; ++court) {
      CardDef def(Atlas, Stock, kCourtTexts[court], kSuits[suit], 0);
      // Court cards have no pips and name a picture instead, such as "H-Jack" for the jack of
      // hearts.
      def.Image = std::string(kPicturePrefixes[suit]) + kCourtPictures[court];
      add(std::move(def));
    }
  }
}

}  // namespace sv
