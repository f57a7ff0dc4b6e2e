#pragma once
// Test support for the window front end: SDL with the dummy video driver and the software
// renderer, a temporary art folder with small solid-colour SVGs, and pixel reading.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/art_cache.h"
#include "support/temp_dir.h"

namespace sv::testing {

// SDL video is up (dummy driver, software rendering) for the whole test program.
inline void StartOffscreenSdl() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
}

// A fresh temp folder (removed at the end of the test) that files are written into.
class TempFolder : public test::TempDir {
 public:
  TempFolder() : TempDir("starvault-app") {}
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(path() / name, std::ios::binary) << text;
  }
};

// An SVG of `width` x `height` pixels filled with `fill` (e.g. "#ff0000").
inline std::string SolidSvg(const std::string& fill, int width = 64, int height = 64) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
         " " + h + "\"><rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"" + fill +
         "\"/></svg>";
}

// An SVG whose left half is `left` and right half `right`.
inline std::string SplitSvg(const std::string& left, const std::string& right) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
         "<rect x=\"0\" y=\"0\" width=\"32\" height=\"64\" fill=\"" + left + "\"/>"
         "<rect x=\"32\" y=\"0\" width=\"32\" height=\"64\" fill=\"" + right + "\"/></svg>";
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(Rgb a, Rgb b) = default;
  friend std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
  }
};

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
  Uint32 value = 0;
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  std::memcpy(&value, row + x * s->format->BytesPerPixel, sizeof(value));
  Uint8 r, g, b;
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

// Colours within `tolerance` per channel (anti-aliased edges, rounding in blending).
inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A software renderer drawing onto its own ARGB surface.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  }
  ~SoftwareTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  Rgb At(int x, int y) const {
    SDL_RenderFlush(renderer_);
    return PixelAt(surface_, x, y);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace sv::testing
