#pragma once
// What the leaderboard page loads besides itself, all from this server: its style sheet, its
// script and the game's fonts (DejaVu Sans and DejaVu Sans Bold, read from the Debian package's
// files; their licence lets them be passed on). Without the fonts the style falls back to the
// system's sans-serif.
#include <filesystem>
#include <string>
#include <string_view>

namespace sv::server {

inline constexpr const char* kBoardStylePath = "/page/board.css";
inline constexpr const char* kBoardScriptPath = "/page/board.js";
inline constexpr const char* kDisplayFontPath = "/page/display-font.ttf";  // bold: titles, ranks, scores
inline constexpr const char* kTextFontPath = "/page/text-font.ttf";        // regular: names and text

// Where Debian's fonts-dejavu-core puts the files.
inline const std::filesystem::path kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

std::string_view BoardStyle();
std::string_view BoardScript();

struct PageFonts {
  std::string display;  // the file's bytes; empty when it cannot be read
  std::string text;
};
PageFonts LoadPageFonts(const std::filesystem::path& folder = kDejaVuFolder);

}  // namespace sv::server
