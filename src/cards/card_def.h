#pragma once
// CardDef: what one card shows (rank text, suit symbol, pip pattern, optional picture), and
// CardDefinition, the component by which a scene can carry one.
#include <string>

#include "cards/card_atlas.h"
#include "cards/card_stock.h"
#include "platform/ref.h"

namespace sv {

struct CardDef {
  Ref<CardAtlas> Atlas;    // where every shape name of the card is looked up
  Ref<CardStock> Stock;    // what the card is made of
  std::string Text;        // rank text shape ("A", "2" … "10", "J", "Q", "K")
  std::string Symbol;      // suit shape; "Heart" and "Diamond" are red, anything else black
  int32_t Pattern = 0;     // 0 no pips, 1 … 10 a pip layout, anything else invalid
  std::string Image;       // picture shape; empty or unknown means no picture
  bool FullImage = false;  // one picture over the whole face instead of two halves

  CardDef() = default;
  CardDef(Ref<CardAtlas> atlas, Ref<CardStock> stock, std::string text, std::string symbol, int32_t pattern)
      : Atlas(std::move(atlas)), Stock(std::move(stock)), Text(std::move(text)), Symbol(std::move(symbol)),
        Pattern(pattern) {}
};

class CardDefinition final : public Component {
  SV_COMPONENT(CardDefinition)
 public:
  CardDef Data;
};

}  // namespace sv
