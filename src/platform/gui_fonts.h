#pragma once
// The GUI's fonts: the game's family (found through fontconfig) in its regular and bold weights,
// rasterised at a few pixel sizes into an ImGui font atlas (ImGui's built-in font when the family
// is missing). Text of any size is drawn with the nearest loaded size, scaled to the exact size.
// The sizes for large windows are loaded only once text that large is asked for: they are more
// than half of the atlas.
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace sv {

class GuiFonts {
 public:
  // The largest size loaded at first: design-size text and its pop-ups at the design scale.
  static constexpr float kFirstLargest = 38;

  // Adds the fonts of sizes up to `largest` pixels to `atlas` and builds it.
  explicit GuiFonts(ImFontAtlas& atlas, float largest = kFirstLargest);

  // The loaded font whose size is nearest to `pixelSize` (preferring the larger of two). When a
  // larger size that is not loaded would be nearer, it is noted in LargerWanted.
  ImFont* Nearest(float pixelSize, bool bold) const;
  // The largest size asked for (through Nearest) that is not loaded; 0 when none.
  float LargerWanted() const { return largerWanted_; }
  // False when DejaVu Sans was missing and ImGui's built-in font stands in.
  bool HasDejaVu() const { return hasDejaVu_; }
  // Why a face is missing, naming the family; empty when both were found.
  const std::string& Problem() const { return problem_; }

 private:
  struct Entry {
    float size;
    bool bold;
    ImFont* font;
  };
  void Load(ImFontAtlas& atlas, bool bold, const std::vector<float>& sizes);

  std::vector<Entry> fonts_;
  float largest_ = 0;
  mutable float largerWanted_ = 0;
  bool hasDejaVu_ = false;
  std::string problem_;
};

}  // namespace sv
