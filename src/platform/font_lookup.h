#pragma once
// Finds the files of the game's font through fontconfig, by family name, instead of a path that
// holds on one distribution only.
#include <string>

namespace sv {

// The family every text of the game is set in, regular and bold.
inline constexpr const char* kGameFontFamily = "DejaVu Sans";
// Where that family comes from on Debian, for the message when it is missing.
inline constexpr const char* kGameFontPackage = "fonts-dejavu-core";

struct FontFile {
  std::string path;     // empty when no installed font is of the family
  std::string problem;  // then names the family and what to install
};

// The installed file of `family` in its regular or bold weight (the regular one when the family
// has no bold). A family fontconfig only substitutes with another is not found.
FontFile FindFontFile(const std::string& family, bool bold);

}  // namespace sv
