/*
 * Asks fontconfig for the closest match to a family and weight, then rejects the answer unless the
 * matched family is the one asked for, so a caller gets either a path or a problem text, never
 * both.
 */
#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace sv {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

std::string StringOf(FcPattern* pattern, const char* key) {
  FcChar8* value = nullptr;
  // Fontconfig keeps ownership of the text, so it is copied into a string while the pattern still
  // lives.
  if (FcPatternGetString(pattern, key, 0, &value) != FcResultMatch || !value) return "";
  return reinterpret_cast<const char*>(value);
}

}  // namespace

FontFile FindFontFile(const std::string& family, bool bold) {
  const std::string wanted = "the font family \"" + family + "\"" + (bold ? " (bold)" : "");
  if (!FcInit()) return {"", "fontconfig could not start, so " + wanted + " cannot be found"};
  Pattern pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Both substitution steps have to run before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  // fontconfig always offers its best substitute; only a font of the family itself will do.
  const std::string matchedFamily = match ? StringOf(match.get(), FC_FAMILY) : "";
  const std::string file = match ? StringOf(match.get(), FC_FILE) : "";
  // The comparison ignores case, so "dejavu sans" accepts "DejaVu Sans", while a substitute from
  // another family is turned down.
  if (file.empty() || strcasecmp(matchedFamily.c_str(), family.c_str()) != 0) {
    return {"", "no installed font is of " + wanted};
  }
  return {file, ""};
}

}  // namespace sv
