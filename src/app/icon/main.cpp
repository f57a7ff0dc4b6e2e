// starvault-icon: renders the programs' icon from the logo art into a hicolor icon theme folder,
// as OUT/NxN/apps/starvault.png for each size given. Run by the build.
//   starvault-icon LOGO.svg OUT SIZE...
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app_icon.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: starvault-icon LOGO.svg OUT SIZE...\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream logo;
  logo << in.rdbuf();
  if (!in) {
    std::fprintf(stderr, "starvault-icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int pixels = std::atoi(argv[i]);
    SDL_Surface* icon = sv::RenderAppIcon(logo.str(), pixels);
    if (!icon) {
      std::fprintf(stderr, "starvault-icon: cannot render %s at %s pixels\n", argv[1], argv[i]);
      return 1;
    }
    const std::string size = std::to_string(pixels) + "x" + std::to_string(pixels);
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / size / "apps";
    std::filesystem::create_directories(folder);
    const bool saved = IMG_SavePNG(icon, (folder / "starvault.png").c_str()) == 0;
    SDL_FreeSurface(icon);
    if (!saved) {
      std::fprintf(stderr, "starvault-icon: cannot write %s: %s\n", folder.c_str(), IMG_GetError());
      return 1;
    }
  }
  return 0;
}
