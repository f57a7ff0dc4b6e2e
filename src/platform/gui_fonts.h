#pragma once
// The GUI's fonts: the game's family (found through fontconfig) in its regular and bold weights,
// rasterised at a few pixel sizes into an ImGui font atlas (ImGui's built-in font when the family
// is missing). Text of any size is drawn with the
// nearest loaded size, scaled to the exact size.
#include <string>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace sv {

class GuiFonts {
 public:
  // Adds the fonts to `atlas` and builds it.
  explicit GuiFonts(ImFontAtlas& atlas);

  // The loaded font whose size is nearest to `pixelSize` (preferring the larger of two).
  ImFont* Nearest(float pixelSize, bool bold) const;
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
  bool hasDejaVu_ = false;
  std::string problem_;
};

}  // namespace sv
