// Reads the card atlas description file and packs it when the game starts.
#include "cards/atlas_loader.h"

#include <memory>

#include "cards/atlas_packer.h"
#include "platform/log.h"

namespace sv {

void LoadCardAtlas(const std::filesystem::path& file, SpriteCatalog& catalog, DataErrors* errors, Log& log) {
  const nlohmann::json json = ReadJsonFile(file.string(), errors);
  const DataReader data(json, file.string(), "", errors);
  if (!json.is_object()) return;
  // The description fills an atlas of its own; scenes read the shapes back from the catalogue.
  auto atlas = std::make_shared<CardAtlas>();
  AtlasDesc desc;
  desc.Atlas = Ref<CardAtlas>(atlas);
  desc.Target = data.String("target");
  desc.Padding = data.Int("padding");
  const Vec2 pixels = data.Vector2("size");
  for (const DataReader& item : data.Children("list")) {
    desc.List.push_back({item.String("shape"), item.String("image"), item.Float("borderPixels")});
    if (!catalog.Has(desc.List.back().Image)) item.Error("image", "no such picture in the art registries");
    item.ReportUnknownKeys();
  }
  data.ReportUnknownKeys();
  if (desc.Target.empty()) data.Error("target", "required: the name of the packed texture");
  if (pixels.x <= 0 || pixels.y <= 0) data.Error("size", "required: [width, height] in pixels, both above 0");
  const auto packed = PackAtlas(desc, pixels, [&catalog](const std::string& name) { return catalog.Get(name).pixels; },
                                log);
  if (packed) catalog.AddPacked(*packed);
}

}  // namespace sv
