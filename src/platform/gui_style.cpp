/*
 * Builds the default look and serves styles by name. Each helper fills in one style from the
 * shared palette and leaves the other fields at GuiStyle's defaults; Default collects them into a
 * new skin returned by value, so changing one skin leaves others alone. Find reports a missing
 * name as null, while Get builds on it and substitutes a plain style.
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

GuiStyle BoxStyle() {
  GuiStyle s;
  s.fontSize = 14;
  s.alignment = GuiAlign::UpperCenter;
  s.textColor = kWhite;
  s.background = kNavy;
  s.borderColor = kBrass;
  s.borderWidth = 2;
  s.cornerRadius = 8;
  s.padding = {6, 6, 6, 6};
  return s;
}

GuiStyle ButtonStyle() {
  GuiStyle s;
  s.fontSize = 13;  // "Double Payout" fits a 100-unit button
  s.bold = true;
  s.alignment = GuiAlign::MiddleCenter;
  s.textColor = kWhite;
  s.background = kViolet;
  s.hoverBackground = kVioletLight;
  s.activeBackground = kVioletDark;
  s.borderColor = kGold;
  s.borderWidth = 2;
  s.cornerRadius = 10;
  // Insets run left, right, top, bottom: 4 units at the sides, 2 above and below.
  s.padding = {4, 4, 2, 2};
  return s;
}

// Sets no background or border, so the defaults (alpha 0, width 0) leave just the text, wrapped at
// the inner width.
GuiStyle LabelStyle() {
  GuiStyle s;
  s.fontSize = 14;
  s.alignment = GuiAlign::UpperLeft;
  s.wordWrap = true;
  s.textColor = kWhite;
  s.padding = {2, 2, 2, 2};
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
  s.borderColor = kBrass;
  s.borderWidth = 1;
  s.cornerRadius = 4;
  s.padding = {4, 4, 2, 2};
  return s;
}

}  // namespace

GuiSkin GuiSkin::Default() {
  GuiSkin skin;
  skin.Set("box", BoxStyle());
  skin.Set("button", ButtonStyle());
  skin.Set("label", LabelStyle());
  skin.Set("textfield", TextFieldStyle());
  return skin;
}

const GuiStyle* GuiSkin::Find(const std::string& name) const {
  auto it = styles_.find(name);
  // Points into the map, so it stays valid when other styles are added, but not once the skin is
  // destroyed.
  return it == styles_.end() ? nullptr : &it->second;
}

const GuiStyle& GuiSkin::Get(const std::string& name) const {
  // Static because Get returns a reference that must outlive the call; all missing names share
  // this one object.
  static const GuiStyle kPlain;
  const GuiStyle* style = Find(name);
  return style ? *style : kPlain;
}

}  // namespace sv
