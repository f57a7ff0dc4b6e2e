#include "app/app_icon.h"

#include <SDL_image.h>

#include <regex>

namespace sv {
namespace {

// The square of the logo's 360 × 200 view box around its star (centre 180, 71) and the glow's
// inner rays; the lettering below is left out, it would not read at 16 pixels.
constexpr const char* kIconViewBox = "118 9 124 124";

}  // namespace

std::string IconSvg(const std::string& logoSvg) {
  const size_t start = logoSvg.find("<svg");
  const size_t end = start == std::string::npos ? start : logoSvg.find('>', start);
  if (end == std::string::npos) return "";
  static const std::regex kSizeAttributes(R"(\s(viewBox|width|height)\s*=\s*("[^"]*"|'[^']*'))");
  std::string root = std::regex_replace(logoSvg.substr(start, end - start), kSizeAttributes, "");
  root += std::string(" viewBox=\"") + kIconViewBox + "\" width=\"124\" height=\"124\"";
  return logoSvg.substr(0, start) + root + logoSvg.substr(end);
}

SDL_Surface* RenderAppIcon(const std::string& logoSvg, int pixels) {
  const std::string svg = IconSvg(logoSvg);
  if (svg.empty() || pixels <= 0) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, pixels, pixels);
  SDL_RWclose(rw);
  if (!drawn) return nullptr;
  SDL_Surface* icon = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  return icon;
}

std::filesystem::path LogoFile(const std::filesystem::path& dataDir) {
  return dataDir / "art" / "starvault_logo.svg";
}

}  // namespace sv
