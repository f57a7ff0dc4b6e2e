#pragma once
// The wheel's skin sets: the sprites of the art folders "Skins/Chunk", "Skins/Dot",
// "Skins/Border" and "Skins/BgArrow", one per theme, in name order. A folder with fewer sprites
// than themes is reported (and the first skin stands in for the missing ones).
#include <string>
#include <vector>

#include "platform/assets.h"

namespace sv {

class DataErrors;

struct SkinSets {
  std::vector<Sprite> chunkSp, dotSp, circleBorderSp, arrowSp;
};

// Reads the four folders from the catalogue; problems go to `errors`.
SkinSets LoadSkinSets(const SpriteCatalog& catalog, DataErrors* errors);

// The sprite of theme `index` in a set: the first one when the set lacks it, none when empty.
Sprite SkinSprite(const std::vector<Sprite>& set, int32_t index);

}  // namespace sv
