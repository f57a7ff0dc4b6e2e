/*
 * Turns the art registry into catalog sprites, in a full and a names-only way. The full load reads
 * each entry, checks its world size and opens its SVG for the natural pixel size, then adds the
 * sprite and records its file. A bad entry is reported and skipped without stopping the rest. The
 * names-only load opens no picture and backs the lookup for tools that never draw.
 */
#include "platform/sprite_catalog_loader.h"

#include <fstream>
#include <sstream>

#include "platform/svg_size.h"

namespace sv {
namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr float kLargestSize = 10000;  // world units

// One registry entry; false when it cannot be used.
bool ReadEntry(const DataReader& entry, const std::filesystem::path& folder, Sprite& sprite, std::string& file) {
  file = entry.String("file");
  sprite.size = entry.Vector2("size");
  sprite.pivot = entry.Vector2("pivot", {0.5f, 0.5f});
  sprite.pixels = entry.Vector2("pixels");
  // Comes after the four reads above, so that their keys count as known.
  entry.ReportUnknownKeys();
  if (file.empty()) {
    entry.Error("file", "required: the SVG file of the sprite");
    return false;
  }
  // Written as a negated range test so that a NaN, which fails every comparison, is refused too. A
  // side of 10000 passes, a side of 0 does not.
  if (!(sprite.size.x > 0 && sprite.size.y > 0 && sprite.size.x <= kLargestSize && sprite.size.y <= kLargestSize)) {
    entry.Error("size", "required: [width, height] in world units, both above 0 and at most 10000");
    return false;
  }
  const std::string svg = ReadText(folder / file);
  // An empty file ends up here as well, since ReadText gives the same empty text for it as for one
  // it cannot open.
  if (svg.empty()) {
    entry.Error("file", "no such SVG file in " + folder.string());
    return true;  // still usable: the window draws a placeholder
  }
  const auto natural = SvgPixelSize(svg);
  if (!natural) {
    entry.Error("file", "not an SVG picture: no <svg> element with a usable width and height or viewBox");
    return true;  // still usable: the window draws a placeholder
  }
  // One unusable side replaces both, keeping the SVG's proportions: [64, 0] with a 32 by 48
  // picture becomes [32, 48].
  if (sprite.pixels.x <= 0 || sprite.pixels.y <= 0) sprite.pixels = *natural;
  return true;
}

}  // namespace

SpriteFiles LoadSpriteCatalog(const std::filesystem::path& path, SpriteCatalog& catalog, DataErrors* errors) {
  SpriteFiles files;
  const nlohmann::json data = ReadJsonFile(path.string(), errors);
  const std::string label = path.string();
  if (!data.is_object()) {
    if (errors) errors->Add({label, "", data.dump().substr(0, 80), "expected an object of name -> sprite"});
    return files;
  }
  const std::filesystem::path folder = path.parent_path();
  for (auto it = data.begin(); it != data.end(); ++it) {
    DataReader entry(it.value(), label, it.key(), errors);
    if (!it.value().is_object()) {
      if (errors) errors->Add({label, it.key(), it.value().dump().substr(0, 80), "expected an object"});
      continue;
    }
    Sprite sprite;
    sprite.name = it.key();
    std::string file;
    if (!ReadEntry(entry, folder, sprite, file)) continue;
    catalog.Add(sprite);
    files[sprite.name] = file;
  }
  return files;
}

bool LoadSpriteNames(const std::filesystem::path& path, SpriteCatalog& catalog) {
  DataErrors errors;
  const nlohmann::json data = ReadJsonFile(path.string(), &errors);
  // Returns before the first Add, so a failed load leaves the catalog as it was.
  if (!errors.empty() || !data.is_object()) return false;
  for (auto it = data.begin(); it != data.end(); ++it) {
    Sprite sprite;
    sprite.name = it.key();
    catalog.Add(sprite);
  }
  return true;
}

AssetLookup SpriteNamesLookup(const std::filesystem::path& dataDir, SpriteCatalog& catalog) {
  AssetLookup assets;
  // The result points at the caller's catalog, which must outlive it.
  if (LoadSpriteNames(dataDir / "art" / "sprites.json", catalog)) assets.sprites = &catalog;
  else assets.anyName = true;
  return assets;
}

}  // namespace sv
