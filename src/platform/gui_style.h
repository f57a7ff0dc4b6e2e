#pragma once
// How GUI items look: a style per kind of item (font size, alignment, colours, background picture,
// border, padding) and a skin of named styles. Games copy a style from the skin and change it.
// The default skin is the game's own: gold pill buttons, framed panels, art sliders and fields.
#include <map>
#include <string>

#include "platform/assets.h"
#include "platform/geometry.h"

namespace sv {

// A picture referenced by its art name; its natural pixel size is used by the scale modes that
// keep the aspect ratio. The same record the scene data's textures are.
using GuiTexture = Texture;

// Where text sits inside its rectangle.
enum class GuiAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Space between a rectangle's edges and its text, in GUI units.
struct GuiInsets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct GuiStyle {
  float fontSize = 16;                    // GUI units; the matrix scales it
  bool bold = false;                      // DejaVu Sans Bold instead of Book
  GuiAlign alignment = GuiAlign::UpperLeft;
  bool wordWrap = false;                  // break lines at the rectangle's inner width
  Color textColor{1, 1, 1, 1};
  Color background{0, 0, 0, 0};           // fill; alpha 0 fills nothing
  Color hoverBackground{0, 0, 0, 0};      // buttons under the pointer; alpha 0 keeps `background`
  Color activeBackground{0, 0, 0, 0};     // buttons held down; alpha 0 keeps `background`
  GuiTexture backgroundTexture;           // stretched over the rectangle instead of the fill
  GuiTexture heldTexture;                 // the picture of a held button; none darkens the background
  GuiInsets slices;                       // picture pixels of the background's border that keep their
                                          // shape (nine-slice); all 0 stretches the whole picture
  bool fitBackground = false;             // the background picture keeps its aspect ratio, centred
  Color textShadow{0, 0, 0, 0};           // drawn one unit below the text; alpha 0 draws none
  bool upperCase = false;                 // draws the text in capitals (the item keeps its text)
  bool shrinkToFit = false;               // one-line text too wide for the rectangle is drawn smaller
  Color borderColor{0, 0, 0, 0};
  float borderWidth = 0;                  // GUI units; 0 draws no border
  float cornerRadius = 0;                 // GUI units
  GuiInsets padding;
  float fixedWidth = 0;                   // > 0 replaces the width of every rectangle drawn with it
  float fixedHeight = 0;                  // > 0 replaces the height of every rectangle drawn with it
};

// Named styles. The default skin has "box", "button", "label" and "textfield", and the game's own:
// "quietbutton" (violet pill), "picturebutton" (a picture alone), "slidertrack", "sliderfill" and
// "sliderthumb", "plate" and "ownplate" (rows), "title" (gold caption), "closebutton".
class GuiSkin {
 public:
  static GuiSkin Default();

  void Set(const std::string& name, GuiStyle style) { styles_[name] = std::move(style); }
  // The named style, or nullptr when the skin has none of that name.
  const GuiStyle* Find(const std::string& name) const;
  // The named style; a style of default values when the skin has none of that name.
  const GuiStyle& Get(const std::string& name) const;
  // The named style for editing, created with default values when missing.
  GuiStyle& Edit(const std::string& name) { return styles_[name]; }

 private:
  std::map<std::string, GuiStyle> styles_;
};

}  // namespace sv
