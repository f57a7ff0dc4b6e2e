#pragma once
// Packs the pictures of an atlas description onto one texture, and reads the shapes back out of
// a packed texture. The game does this once when it starts; the front end then draws the
// pictures into the rectangles found here.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/atlas_desc.h"
#include "platform/assets.h"

namespace sv {

class Log;

// Natural pixel size of a picture by art name ({0, 0} when unknown).
using PictureSize = std::function<Vec2(const std::string&)>;

// Places every item of `desc` on a texture `texturePixels` large, in rows, tallest first, with
// `Padding` pixels around each picture, and fills `desc.Atlas` with the shapes. An unusable
// description (its Validate message), an unknown picture or one that does not fit is logged;
// the unknown or oversized ones are left out.
std::optional<PackedTexture> PackAtlas(AtlasDesc& desc, Vec2 texturePixels, const PictureSize& size, Log& log);

// The shapes of a packed texture in piece order: normalised rectangles with v growing upward,
// each shrunk by its piece's inset.
std::vector<CardShape> ShapesOf(const PackedTexture& texture);

}  // namespace sv
