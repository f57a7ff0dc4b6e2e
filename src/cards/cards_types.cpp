// Scene data of the cards, every key one of the components' declared fields:
//   {"type": "CardAtlas", "packed": "card_atlas"}   shapes from the atlas packed at start
//     (or "ShapeList": [{"Id", "Image", "Min": [u, v], "Max": [u, v]}])
//   {"type": "CardStock", "Smooth": 2, "Paper": "Paper", "Back": "Back", "Size": [w, h],
//    "CornerSize": 0.3, "Border": [x, y], "TwoSided": true,
//    "DefaultMaterial": {"shader": "unlit", "cullBackFaces": true}}
//   {"type": "DeckStandard", "Atlas": "NAME", "Stock": "NAME"}   objects holding the two above
//   {"type": "DepthSort"}   on a camera
#include "cards/cards_types.h"

#include "cards/card_atlas.h"
#include "cards/card_stock.h"
#include "cards/deck_standard.h"
#include "cards/depth_sort.h"

namespace sv {

void RegisterCardComponents(ComponentTypes& types) {
  types.Add<CardAtlas>();
  types.Add<CardStock>();
  types.Add<DeckStandard>();
  types.Add<DepthSort>();
}

}  // namespace sv
