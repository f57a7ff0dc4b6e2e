/*
 * Packs pictures onto a texture in rows and turns the resulting pixel rectangles into normalised
 * card shapes. PackAtlas takes the pictures sorted by height, places them from left to right, then
 * restores the list order before ShapesOf fills the atlas. Pictures that cannot be placed are
 * logged and skipped without failing the rest.
 */
#include "cards/atlas_packer.h"

#include <algorithm>
#include <numeric>

#include "platform/log.h"

namespace sv {
namespace {

struct Placement {
  // Index into the description's list, which survives the sort by height and lets PackAtlas
  // restore the order.
  size_t item;
  Vec2 size;
};

// Items in packing order: tallest first, then in list order.
std::vector<Placement> PackingOrder(const AtlasDesc& desc, const PictureSize& size, Log& log) {
  std::vector<Placement> order;
  for (size_t i = 0; i < desc.List.size(); ++i) {
    const Vec2 pixels = size(desc.List[i].Image);
    if (pixels.x <= 0 || pixels.y <= 0) {
      log.Error("Atlas picture '" + desc.List[i].Image + "' is unknown; shape '" + desc.List[i].AtlasShape +
                "' is left out.");
      continue;
    }
    order.push_back({i, pixels});
  }
  // Stable, so pictures of equal height keep their list order and the layout is repeatable.
  std::stable_sort(order.begin(), order.end(), [](const Placement& a, const Placement& b) { return a.size.y > b.size.y; });
  return order;
}

}  // namespace

std::optional<PackedTexture> PackAtlas(AtlasDesc& desc, Vec2 texturePixels, const PictureSize& size, Log& log) {
  if (const auto problem = desc.Validate()) {
    log.Error(*problem);
    return std::nullopt;
  }
  PackedTexture packed{desc.Target, texturePixels, {}};
  const auto pad = static_cast<float>(std::max(desc.Padding, 0));
  float x = pad, y = pad, rowHeight = 0;
  std::vector<std::pair<size_t, PackedTexture::Piece>> placed;
  for (const Placement& p : PackingOrder(desc, size, log)) {
    // With padding 2 and a width of 100, two 40-wide pictures land at x = 2 and 44. A third would
    // end at 128, so it starts a new row at x = 2, below the tallest of the row plus the padding.
    if (x + p.size.x + pad > texturePixels.x) {  // next row
      x = pad;
      y += rowHeight + pad;
      rowHeight = 0;
    }
    const AtlasDesc::Item& item = desc.List[p.item];
    // Tested again after the wrap, for pictures too wide for an empty row or too tall for the
    // space left. A skipped one takes no room, so a later, smaller one may still fit.
    if (x + p.size.x + pad > texturePixels.x || y + p.size.y + pad > texturePixels.y) {
      log.Error("Atlas shape '" + item.AtlasShape + "' does not fit on " + desc.Target + "; it is left out.");
      continue;
    }
    placed.push_back({p.item, {item.AtlasShape, item.Image, {x, y, p.size.x, p.size.y}, item.BorderPixels}});
    x += p.size.x + pad;
    rowHeight = std::max(rowHeight, p.size.y);
  }
  // Pieces keep the description's order, so that a shape listed first still wins a shared Id.
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [index, piece] : placed) packed.pieces.push_back(std::move(piece));
  // Validate has made sure the atlas is set; its earlier shapes are replaced.
  desc.Atlas->ShapeList = ShapesOf(packed);
  return packed;
}

std::vector<CardShape> ShapesOf(const PackedTexture& texture) {
  std::vector<CardShape> shapes;
  if (texture.pixels.x <= 0 || texture.pixels.y <= 0) return shapes;
  const float w = texture.pixels.x, h = texture.pixels.y;
  for (const PackedTexture::Piece& piece : texture.pieces) {
    const Rect& r = piece.pixels;
    // At most half the shorter side, so the minimum cannot pass the maximum.
    const float inset = std::clamp(piece.inset, 0.0f, std::min(r.w, r.h) / 2);
    CardShape shape;
    shape.Id = piece.id;
    shape.Image = texture.name;
    // Flips y, as pixels count down and v grows up. On a 100 x 100 texture, a piece at (10, 20)
    // sized 40 x 30 with inset 1 gives Min (0.11, 0.51) and Max (0.49, 0.79).
    shape.Min = {(r.x + inset) / w, 1 - (r.y + r.h - inset) / h};
    shape.Max = {(r.x + r.w - inset) / w, 1 - (r.y + inset) / h};
    shapes.push_back(shape);
  }
  return shapes;
}

}  // namespace sv
