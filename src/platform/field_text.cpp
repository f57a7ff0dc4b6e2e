/*
 * Converts single field values to text and back. FormatLeaf and ParseLeaf each visit the LeafRef,
 * with LeafPrinter and LeafParser holding one overload per kind of value. Parsing returns an empty
 * text on success and a description of the problem otherwise, and writes the field only once the
 * whole text has been accepted. RangeProblem and ParseHexColour also serve the JSON reader, so
 * limits and hex colours mean the same in scene data and in typed text.
 */
#include "platform/field_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/assets.h"

namespace sv {
namespace {

// Plain digits for every magnitude a player or a QA script meets (100000, not 1e+05); the
// exponent form only for the extremes, where plain digits would run to dozens of characters.
template <typename F>
std::string Shortest(F value) {
  // Handled first so that every NaN prints alike, whatever its sign.
  if (std::isnan(value)) return "nan";
  if (value == 0) return "0";  // also folds -0
  const F magnitude = std::fabs(value);
  const bool plain = magnitude >= F(1e-4) && magnitude < F(1e16);
  char buf[64];
  // Both calls give the fewest digits that read back as the same value. Without a format, to_chars
  // picks the shorter notation, which would turn 100000 into 1e+05, hence the explicit fixed form.
  // Below 1e16 there are at most 16 digits before the point, so the buffer is ample.
  auto [end, ec] = plain ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string JoinNumbers(std::initializer_list<float> values) {
  std::string out = "[";
  // The opening bracket already counts as one character, so a comma is added only from the second
  // number on: 1 and 0.5 give [1,0.5].
  for (float v : values) out += (out.size() > 1 ? "," : "") + FormatNumber(v);
  return out + "]";
}

bool ParseFloat(const std::string& text, float& out) {
  char* end = nullptr;
  // strtof skips leading blanks, which lets "1, 2" pass as a list, but the end test below refuses
  // anything left after the number, a trailing blank included.
  const float v = std::strtof(text.c_str(), &end);
  // NaN, infinities and numbers past the float range (which read as infinite) are refused.
  if (text.empty() || end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseInt(const std::string& text, int32_t& out) {
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" stops early and "3000000000" is out of range, and both
  // are refused.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

// Splits "[a,b,c]" or "a,b,c" into numbers; false when one is not a number.
bool ParseFloats(std::string text, std::vector<float>& out) {
  // Each bracket is optional and removed on its own; the text is taken by value so that it can be
  // trimmed here.
  if (!text.empty() && text.front() == '[') text.erase(0, 1);
  if (!text.empty() && text.back() == ']') text.pop_back();
  std::stringstream ss(text);
  std::string item;
  // Numbers are appended to out, so callers pass an empty vector. An empty text succeeds with no
  // numbers, which is why each caller checks the count. An empty item, as in "1,,2", fails.
  while (std::getline(ss, item, ',')) {
    float x = 0;
    if (!ParseFloat(item, x)) return false;
    out.push_back(x);
  }
  return true;
}

// Parses "#rrggbb", "#rrggbbaa" or "[r,g,b(,a)]".
bool ParseColour(const std::string& text, Color& out) {
  if (ParseHexColour(text, out)) return true;
  std::vector<float> c;
  if (!ParseFloats(text, c) || c.size() < 3 || c.size() > 4) return false;
  // Three numbers make an opaque colour, alpha 1.
  out = {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f};
  return true;
}

// The text, options and lookup are held by reference, so a parser must not outlive the ParseLeaf
// call that makes it.
struct LeafParser {
  const std::string& text;
  const FieldOptions& options;
  const AssetLookup& assets;

  std::string operator()(int32_t* v) const {
    int32_t x = 0;
    if (!ParseInt(text, x)) return "not an integer: " + text;
    if (std::string p = RangeProblem(x, options); !p.empty()) return p;
    *v = x;
    return "";
  }
  std::string operator()(float* v) const {
    float x = 0;
    if (!ParseFloat(text, x)) return "not a number: " + text;
    if (std::string p = RangeProblem(x, options); !p.empty()) return p;
    *v = x;
    return "";
  }
  std::string operator()(bool* v) const {
    if (text == "true" || text == "1") *v = true;
    else if (text == "false" || text == "0") *v = false;
    else return "not a boolean: " + text;
    return "";
  }
  std::string operator()(std::string* v) const {
    *v = text;
    return "";
  }
  std::string operator()(Vec2* v) const {
    std::vector<float> xy;
    if (!ParseFloats(text, xy) || xy.size() != 2) return "not a vector: " + text;
    *v = {xy[0], xy[1]};
    return "";
  }
  std::string operator()(Vec3* v) const {
    std::vector<float> xyz;
    // All three numbers are needed here, while scene data may leave out z.
    if (!ParseFloats(text, xyz) || xyz.size() != 3) return "not a vector: " + text;
    *v = {xyz[0], xyz[1], xyz[2]};
    return "";
  }
  std::string operator()(Color* v) const {
    Color c;
    if (!ParseColour(text, c)) return "not a colour: " + text;
    *v = c;
    return "";
  }
  // An asset by name: "" is none, else the catalog's asset of that name (`get`), which must be there.
  template <typename Asset, typename Catalog>
  std::string Named(Asset* v, const Catalog* catalog, Asset (Catalog::*get)(const std::string&) const,
                    const char* kind) const {
    if (text.empty()) return *v = {}, "";
    // A missing catalog refuses every name except the empty one; the lookup's anyName is not
    // consulted here.
    if (!catalog || !catalog->Has(text)) return std::string("no such ") + kind + ": " + text;
    *v = (catalog->*get)(text);
    return "";
  }
  std::string operator()(Sprite* v) const { return Named(v, assets.sprites, &SpriteCatalog::Get, "sprite"); }
  std::string operator()(Texture* v) const { return Named(v, assets.sprites, &SpriteCatalog::GetTexture, "picture"); }
  std::string operator()(AudioClip* v) const { return Named(v, assets.sounds, &AudioCatalog::Get, "sound"); }
  std::string operator()(EnumRef e) const {
    // Only the exact name is matched, and its position is stored; typing the position itself is
    // refused unless it is also a name.
    for (size_t i = 0; i < e.names.size(); ++i)
      if (text == e.names[i]) return *e.value = static_cast<int32_t>(i), "";
    std::string expected = "not one of";
    for (const char* name : e.names) expected += std::string(" ") + name;
    return expected + ": " + text;
  }
};

// The overloads take pointers to const, to which the LeafRef's own pointers convert, so printing
// cannot change a field.
struct LeafPrinter {
  std::string operator()(const int32_t* v) const { return std::to_string(*v); }
  std::string operator()(const float* v) const { return FormatNumber(*v); }
  std::string operator()(const bool* v) const { return *v ? "true" : "false"; }
  std::string operator()(const std::string* v) const { return *v; }
  std::string operator()(const Vec2* v) const { return JoinNumbers({v->x, v->y}); }
  std::string operator()(const Vec3* v) const { return JoinNumbers({v->x, v->y, v->z}); }
  std::string operator()(const Color* v) const { return JoinNumbers({v->r, v->g, v->b, v->a}); }
  std::string operator()(const Sprite* v) const { return v->name; }
  std::string operator()(const Texture* v) const { return v->name; }
  std::string operator()(const AudioClip* v) const { return v->name; }
  std::string operator()(EnumRef e) const {
    const int32_t i = *e.value;
    // A stored number with no name, such as 7 among three names, prints as the number instead of
    // reading past the list.
    return i >= 0 && static_cast<size_t>(i) < e.names.size() ? e.names[i] : std::to_string(i);
  }
};

}  // namespace

// Float has its own overload because widening first would show the rounding: 0.1f prints 0.1, but
// as a double it would print 0.10000000149011612.
std::string FormatNumber(float value) { return Shortest(value); }
std::string FormatNumber(double value) { return Shortest(value); }

std::string FormatLeaf(const LeafRef& value) { return std::visit(LeafPrinter{}, value); }

std::string ParseLeaf(const LeafRef& value, const std::string& text, const FieldOptions& options,
                      const AssetLookup& assets) {
  return std::visit(LeafParser{text, options, assets}, value);
}

// Both limits are inclusive and a limit that is not set does not restrict. Integers arrive as
// double, which holds every int32_t exactly.
std::string RangeProblem(double value, const FieldOptions& options) {
  if (options.min && value < *options.min) return "below the least value " + FormatNumber(*options.min);
  if (options.max && value > *options.max) return "above the greatest value " + FormatNumber(*options.max);
  return "";
}

bool ParseHexColour(const std::string& s, Color& out) {
  // Only the lengths of #rrggbb and #rrggbbaa pass, so at most eight hex digits follow and the
  // number always fits 32 bits.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  uint32_t x = 0;
  auto [ptr, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), x, 16);
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  const bool alpha = s.size() == 9;
  const float a = alpha ? (x & 0xff) / 255.0f : 1.0f;
  // With alpha, the lowest byte is alpha and the shift drops it: #ff800080 leaves ff8000, giving
  // red 1, green 128/255 (about 0.502), blue 0 and alpha about 0.502.
  const uint32_t rgb = alpha ? x >> 8 : x;
  out = {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
  return true;
}

}  // namespace sv
