#pragma once
// Reads the art registry (data/art/sprites.json): sprite name -> {file, size [w, h] in world units,
// pivot [px, py] (0..1 of the picture, from its lower-left corner; default centre), pixels [w, h]
// (natural size; default the SVG's own width and height)}.
#include <filesystem>
#include <map>
#include <string>

#include "platform/assets.h"
#include "platform/data_reader.h"
#include "platform/field_text.h"

namespace sv {

// Sprite name -> SVG file name, relative to the registry's folder.
using SpriteFiles = std::map<std::string, std::string>;

// Adds every valid entry of the registry at `path` to `catalog` and returns each entry's file.
// Problems (bad types, unknown keys, a missing SVG) go to `errors`; a bad entry is left out.
SpriteFiles LoadSpriteCatalog(const std::filesystem::path& path, SpriteCatalog& catalog, DataErrors* errors);

// Adds every name of the registry at `path` to `catalog`, without reading the pictures (for
// tools that check names but never draw). Returns false when the registry cannot be read.
bool LoadSpriteNames(const std::filesystem::path& path, SpriteCatalog& catalog);

// The picture lookup of a tool that never draws: the names of the registry of `dataDir`
// (art/sprites.json, kept in `catalog`) when there is one, else any name.
AssetLookup SpriteNamesLookup(const std::filesystem::path& dataDir, SpriteCatalog& catalog);

}  // namespace sv
