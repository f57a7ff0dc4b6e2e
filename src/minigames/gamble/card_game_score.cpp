// CardGame's card values, hand totals and the colour and suit of a card.
#include "minigames/gamble/card_game.h"

namespace sv {

int32_t CardGame::Value(const Card* card) {
  if (!card || !card->Definition) return 0;
  const int32_t pattern = card->Definition->Pattern;
  // An ace has Pattern 1 and must be caught here, or the last line would count it as 1.
  if (pattern == 0) return 10;
  if (pattern == 1) return 11;
  return pattern;
}

// Adds the cards in row order. Once an ace counts 11, the total is too high for a second one to do
// so, which is why one flag is enough: ace, 9, 5 runs 11, 20, 25 and drops to 15.
int32_t CardGame::GetScore(const std::vector<Ref<Card>>& cards) {
  int32_t total = 0;
  bool softAce = false;  // an ace still counted as 11
  for (const Ref<Card>& ref : cards) {
    const int32_t value = Value(ref.get());
    if (value == 11) {
      const bool asEleven = total + 11 < 22;
      total += asEleven ? 11 : 1;
      softAce = softAce || asEleven;
      continue;
    }
    total += value;
    if (total > 21 && softAce) {
      total -= 10;
      softAce = false;
    }
  }
  return total;
}

std::string CardGame::GetCardSymbol(const Card* card) {
  return card && card->Definition ? card->Definition->Symbol : std::string();
}

// No card would read as black; CheckColor tests lastCard before asking.
std::string CardGame::GetCardColor(const Card* card) {
  const std::string symbol = GetCardSymbol(card);
  return symbol == "Heart" || symbol == "Diamond" ? "red" : "black";
}

}  // namespace sv
