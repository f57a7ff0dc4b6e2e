/*
 * Gathers four folders of the sprite catalogue into one vector each and picks from them by theme
 * index. A short folder is only reported while loading and its sprites are still returned, so the
 * shortage is dealt with at each lookup in SkinSprite.
 */
#include "minigames/wheel/wheel_skins.h"

#include "minigames/wheel/wheel_enums.h"
#include "platform/data_reader.h"

namespace sv {

namespace {

std::vector<Sprite> LoadFolder(const SpriteCatalog& catalog, const std::string& folder, DataErrors* errors) {
  std::vector<Sprite> sprites = catalog.Folder(folder);
  if (errors && sprites.size() < static_cast<size_t>(kThemeCount))
    errors->Add({"data/art/sprites.json", folder + "/", std::to_string(sprites.size()) + " sprites",
                 "a skin folder needs one sprite per theme (" + std::to_string(kThemeCount) +
                     "); the first skin is used for the missing ones"});
  return sprites;
}

}  // namespace

SkinSets LoadSkinSets(const SpriteCatalog& catalog, DataErrors* errors) {
  SkinSets sets;
  sets.chunkSp = LoadFolder(catalog, "Skins/Chunk", errors);
  sets.dotSp = LoadFolder(catalog, "Skins/Dot", errors);
  sets.circleBorderSp = LoadFolder(catalog, "Skins/Border", errors);
  sets.arrowSp = LoadFolder(catalog, "Skins/BgArrow", errors);
  return sets;
}

Sprite SkinSprite(const std::vector<Sprite>& set, int32_t index) {
  if (set.empty()) return {};
  // The sign is tested before the cast, since -1 as size_t would be a huge index. With three
  // sprites, index 2 gives the third, while 3 or -1 gives the first.
  if (index < 0 || static_cast<size_t>(index) >= set.size()) return set.front();
  return set[static_cast<size_t>(index)];
}

}  // namespace sv
