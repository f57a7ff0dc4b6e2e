#pragma once
// The programs' icon, made from the game's logo art (data/art/starvault_logo.svg): the logo's
// star and its glow, cropped to a square, so the desktop's icon and the window's are the logo the
// player meets in the game. The build renders the desktop sizes with the same code.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace sv {

// The logo's text with its root element's view box cropped to the icon's square.
std::string IconSvg(const std::string& logoSvg);

// The icon at `pixels` × `pixels` (an RGBA surface the caller frees), or null when the logo
// cannot be rasterised.
SDL_Surface* RenderAppIcon(const std::string& logoSvg, int pixels);

// The logo file of a game data folder.
std::filesystem::path LogoFile(const std::filesystem::path& dataDir);

}  // namespace sv
