/*
 * Builds the default skin and looks styles up by name. Each builder starts from GuiStyle's default
 * values and sets only what differs; the related looks share a base, as the two pill buttons do
 * through PillStyle and the title does through LabelStyle. GuiSkin::Default stores the results
 * under string names, and Find and Get read them back from the same map. The colours and pictures
 * are set side by side, and the slices are measured in pixels of the picture they go with.
 */
#include "platform/gui_style.h"

namespace sv {
namespace {

// Palette of the night-sky casino look.
constexpr Color kNavy{0.043f, 0.059f, 0.18f, 0.92f};
constexpr Color kViolet{0.165f, 0.051f, 0.27f, 1};
constexpr Color kVioletLight{0.27f, 0.11f, 0.42f, 1};
constexpr Color kVioletDark{0.10f, 0.03f, 0.17f, 1};
constexpr Color kGold{0.96f, 0.77f, 0.26f, 1};
constexpr Color kBrass{0.72f, 0.525f, 0.17f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kLettering{0.23f, 0.11f, 0.01f, 1};  // dark brown on gold
constexpr Color kShadow{0, 0, 0, 0.7f};

// The skin's pictures, at the natural sizes data/art gives them (a test checks they agree).
GuiTexture Art(const char* name, float width, float height) { return {name, {width, height}}; }

// The pill buttons' pictures: an 8 px glow margin around a 150 x 46 pill whose ends are round.
constexpr GuiInsets kPillSlices{31, 31, 31, 33};

GuiStyle BoxStyle() {
  GuiStyle s;
  s.fontSize = 14;
  s.alignment = GuiAlign::UpperCenter;
  s.textColor = kWhite;
  s.textShadow = kShadow;
  s.background = kNavy;
  s.backgroundTexture = Art("gui_panel", 200, 200);
  // Insets run left, right, top, bottom. Of the 200 x 200 picture, 44 px on each side keep their
  // shape and the middle 112 x 112 stretches.
  s.slices = {44, 44, 44, 44};
  s.cornerRadius = 8;
  s.padding = {14, 14, 12, 12};  // a caption sits inside the frame's rim
  return s;
}

// The base of both pill buttons, which differ in their pictures and lettering colour. The text
// stays on one line and shrinks when it is too wide, so a long caption needs no wider button.
GuiStyle PillStyle(const char* up, const char* down, Color text) {
  GuiStyle s;
  s.fontSize = 13;  // "Double Payout" fits a 100-unit button
  s.bold = true;
  s.upperCase = true;
  s.shrinkToFit = true;
  s.alignment = GuiAlign::MiddleCenter;
  s.textColor = text;
  s.background = kViolet;
  s.hoverBackground = kVioletLight;
  s.activeBackground = kVioletDark;
  s.backgroundTexture = Art(up, 166, 64);
  s.heldTexture = Art(down, 166, 64);
  // Left and right keep 31 px each, so 104 of the 166 columns stretch. Top and bottom (31 + 33)
  // take up all 64 rows, leaving no middle row to stretch.
  s.slices = kPillSlices;
  s.cornerRadius = 10;
  s.padding = {4, 4, 2, 2};  // layout rows measure buttons with it: keep it
  return s;
}

GuiStyle ButtonStyle() { return PillStyle("btn_panel_gold_up", "btn_panel_gold_down", kLettering); }

GuiStyle QuietButtonStyle() {
  GuiStyle s = PillStyle("btn_panel_violet_up", "btn_panel_violet_down", kWhite);
  // Only the white lettering gets a shadow; the dark lettering of the gold button keeps the
  // default alpha of 0, which draws none.
  s.textShadow = kShadow;
  return s;
}

// A picture that is the whole button: no background, the picture filling the rectangle.
GuiStyle PictureButtonStyle() {
  GuiStyle s;
  s.alignment = GuiAlign::MiddleCenter;
  return s;
}

GuiStyle CloseButtonStyle() {
  GuiStyle s;
  s.fontSize = 14;
  s.bold = true;
  s.alignment = GuiAlign::MiddleCenter;
  s.textColor = kWhite;
  s.textShadow = kShadow;
  s.background = kViolet;
  s.backgroundTexture = Art("gui_close_up", 48, 48);
  s.heldTexture = Art("gui_close_down", 48, 48);
  // The picture is square, so it keeps its aspect ratio instead of being stretched when the
  // button's rectangle is not square.
  s.fitBackground = true;
  return s;
}

GuiStyle LabelStyle() {
  GuiStyle s;
  s.fontSize = 14;
  s.alignment = GuiAlign::UpperLeft;
  s.wordWrap = true;
  s.textColor = kWhite;
  s.textShadow = kShadow;
  s.padding = {2, 2, 2, 2};
  return s;
}

GuiStyle TitleStyle() {
  GuiStyle s = LabelStyle();
  s.fontSize = 20;
  s.bold = true;
  s.upperCase = true;
  // Undoes the wrapping inherited from LabelStyle, because shrinkToFit works on one-line text. The
  // label's shadow and padding are kept.
  s.wordWrap = false;
  s.shrinkToFit = true;
  s.alignment = GuiAlign::MiddleCenter;
  s.textColor = kGold;
  return s;
}

GuiStyle TextFieldStyle() {
  GuiStyle s;
  s.fontSize = 14;
  s.alignment = GuiAlign::MiddleLeft;
  s.textColor = kWhite;
  s.background = {0.02f, 0.03f, 0.10f, 1};
  s.hoverBackground = {0.06f, 0.07f, 0.18f, 1};
  s.activeBackground = {0.08f, 0.09f, 0.22f, 1};
  s.backgroundTexture = Art("gui_field", 120, 40);
  s.slices = {14, 14, 14, 14};
  s.borderColor = kBrass;
  s.cornerRadius = 4;
  s.padding = {4, 4, 2, 2};
  return s;
}

// The base of stretched pictures without text settings. Width and height must be the picture's
// natural size, since the slices count its pixels: a 120 x 24 track with insets of 12 stretches 96
// columns and no rows, while a 200 x 80 panel with insets of 20 stretches a middle of 160 x 40.
GuiStyle SliceStyle(const char* picture, float width, float height, GuiInsets slices) {
  GuiStyle s;
  s.background = kBrass;
  s.backgroundTexture = Art(picture, width, height);
  s.slices = slices;
  return s;
}

GuiStyle SliderThumbStyle() {
  GuiStyle s;
  s.background = kGold;
  s.backgroundTexture = Art("gui_slider_thumb", 40, 40);
  s.heldTexture = Art("gui_slider_thumb_down", 40, 40);
  return s;
}

}  // namespace

// The names are the keys that Find and Get match exactly, so renaming one here makes Get return
// the plain style to callers that still use the old name.
GuiSkin GuiSkin::Default() {
  GuiSkin skin;
  skin.Set("box", BoxStyle());
  skin.Set("button", ButtonStyle());
  skin.Set("quietbutton", QuietButtonStyle());
  skin.Set("picturebutton", PictureButtonStyle());
  skin.Set("closebutton", CloseButtonStyle());
  skin.Set("label", LabelStyle());
  skin.Set("title", TitleStyle());
  skin.Set("textfield", TextFieldStyle());
  skin.Set("slidertrack", SliceStyle("gui_slider_track", 120, 24, {12, 12, 12, 12}));
  skin.Set("sliderfill", SliceStyle("gui_slider_fill", 120, 24, {12, 12, 12, 12}));
  skin.Set("sliderthumb", SliderThumbStyle());
  skin.Set("slimbox", SliceStyle("gui_panel_slim", 200, 80, {20, 20, 20, 20}));
  skin.Set("plate", SliceStyle("gui_plate", 120, 40, {20, 20, 20, 20}));
  skin.Set("ownplate", SliceStyle("gui_plate_own", 120, 40, {20, 20, 20, 20}));
  return skin;
}

// The pointer leads into the map's own entry: adding other styles leaves it valid, and a later Set
// or Edit of this name shows through it.
const GuiStyle* GuiSkin::Find(const std::string& name) const {
  auto it = styles_.find(name);
  return it == styles_.end() ? nullptr : &it->second;
}

const GuiStyle& GuiSkin::Get(const std::string& name) const {
  // One shared default style that lives until the program ends, so the returned reference stays
  // valid. Unlike Edit, a missing name adds nothing to the skin.
  static const GuiStyle kPlain;
  const GuiStyle* style = Find(name);
  return style ? *style : kPlain;
}

}  // namespace sv
