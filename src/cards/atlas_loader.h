#pragma once
// The card atlas file: read and packed once when the game starts.
#include <filesystem>

#include "platform/assets.h"
#include "platform/data_reader.h"

namespace sv {

class Log;

// Reads an atlas description file ({"target", "size": [w, h], "padding", "list": [{"shape",
// "image", "borderPixels"}]}), packs it with the catalogue's picture sizes and adds the packed
// texture to the catalogue. Problems go to `errors` and `log`.
void LoadCardAtlas(const std::filesystem::path& file, SpriteCatalog& catalog, DataErrors* errors, Log& log);

}  // namespace sv
