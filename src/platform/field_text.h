#pragma once
// The text forms of field values, shared by QA `print`/`set` and the developer overlay: shortest
// round-trip decimals, `true`/`false`, raw texts, `[a,b,c]` vectors, enumerations and pictures
// and sounds by name.
#include <string>

#include "platform/inspect.h"

namespace sv {

class SpriteCatalog;
class AudioCatalog;

// Shortest round-trip decimal of a float ("1", "2.5", "100000", "0.1"), in plain digits except
// for magnitudes under 1e-4 or from 1e16 up.
std::string FormatNumber(float value);
std::string FormatNumber(double value);

// The printed form of one leaf value.
std::string FormatLeaf(const LeafRef& value);

// Catalogues that give pictures and sounds by name (either may be absent). A reader that never
// draws nor plays and has no catalogue at hand sets `anyName`: then a name stands for itself.
struct AssetLookup {
  const SpriteCatalog* sprites = nullptr;
  const AudioCatalog* sounds = nullptr;
  bool anyName = false;
};

// Parses `text` into `value`; returns an error text, or "" on success. A failed parse, or a number
// outside the declared limits, leaves the value as it was.
std::string ParseLeaf(const LeafRef& value, const std::string& text, const FieldOptions& options,
                      const AssetLookup& assets);

// "#rrggbb" or "#rrggbbaa"; false (and `out` unchanged) for any other text.
bool ParseHexColour(const std::string& text, Color& out);

// "below the least value 1" / "above the greatest value 9", or "" when `value` is within limits.
std::string RangeProblem(double value, const FieldOptions& options);

}  // namespace sv
