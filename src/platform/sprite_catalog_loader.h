#pragma once
// Reads the art registry (data/art/sprites.json): sprite name -> {file, size [w, h] in world units,
// pivot [px, py] (0..1 of the picture, from its lower-left corner; default centre), pixels [w, h]
// (natural size; default the SVG's own width and height)}.
#include <filesystem>
#include <map>
#include <string>

#include "platform/assets.h"
#include "platform/data_reader.h"

namespace sv {

// Sprite name -> SVG file name, relative to the registry's folder.
using SpriteFiles = std::map<std::string, std::string>;

// Adds every valid entry of the registry at `path` to `catalog` and returns each entry's file.
// Problems (bad types, unknown keys, a missing SVG) go to `errors`; a bad entry is left out.
SpriteFiles LoadSpriteCatalog(const std::filesystem::path& path, SpriteCatalog& catalog, DataErrors* errors);

}  // namespace sv
