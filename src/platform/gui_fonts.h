#pragma once
// The GUI's fonts: DejaVu Sans Book and Bold rasterised at a few pixel sizes into an ImGui font
// atlas (ImGui's built-in font when the files are missing). Text of any size is drawn with the
// nearest loaded size, scaled to the exact size.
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

 private:
  struct Entry {
    float size;
    bool bold;
    ImFont* font;
  };
  void Load(ImFontAtlas& atlas, const char* path, bool bold, const std::vector<float>& sizes);

  std::vector<Entry> fonts_;
  bool hasDejaVu_ = false;
};

}  // namespace sv
