/*
 * Draws a frame into memory and optionally writes it as a PNG. RenderInto does the work for all
 * the entry points: it brings up SDL video, makes a surface with a software renderer on it, and
 * runs a FrameRenderer inside the game's rectangle. The surface then passes by plain pointer to
 * the caller or to SavePng, which frees it. Failures are logged where they happen and travel on as
 * null or false.
 */
#include "app/screenshot.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "app/frame_renderer.h"
#include "app/letterbox.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace sv {
namespace {

void Report(Log* log, const std::string& line) {
  if (log) log->Error(line);
}

}  // namespace

bool EnsureOffscreenVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // Has to be set before the call below, because SDL reads the variable when it starts the video
  // subsystem.
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // keeps a driver the user chose
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

namespace {

// Renders the frame onto a new surface of `output` pixels, at `game` inside it (bars around).
SDL_Surface* RenderInto(Engine& engine, const Gui* gui, const ArtSource& art, Vec2 output, Rect game, Log* log) {
  if (!EnsureOffscreenVideo()) {
    Report(log, std::string("screenshot: no video: ") + SDL_GetError());
    return nullptr;
  }
  const int width = static_cast<int>(std::lround(output.x));
  const int height = static_cast<int>(std::lround(output.y));
  SDL_Surface* surface = width > 0 && height > 0
                             ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    Report(log, std::string("screenshot: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  {
    // The block ends the FrameRenderer's life before SDL_DestroyRenderer, so what it made on this
    // renderer is released while the renderer still exists.
    FrameRenderer frame(renderer, art, log);
    // Bars are placed in output pixels, so they are drawn before the viewport moves the origin to
    // the game's corner. A game of 1280 by 720 in an output of 1280 by 800 is lower than the
    // output and gets them; one that fills the output gets none.
    if (game.w < output.x || game.h < output.y) frame.RenderBars(output, game);
    const SDL_Rect viewport{static_cast<int>(game.x), static_cast<int>(game.y), static_cast<int>(game.w),
                            static_cast<int>(game.h)};
    SDL_RenderSetViewport(renderer, &viewport);
    frame.Render(engine, gui);
    SDL_RenderFlush(renderer);
  }
  // A software renderer does not own its surface, so the pixels outlive it.
  SDL_DestroyRenderer(renderer);
  return surface;
}

// Takes over `surface` and frees it whether or not the write succeeds. A null one needs no message
// here, as RenderInto has already logged the reason.
bool SavePng(SDL_Surface* surface, const std::string& pngPath, Log* log) {
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  if (!saved) Report(log, "screenshot: cannot write " + pngPath + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace

SDL_Surface* RenderOffscreen(Engine& engine, const Gui* gui, const ArtSource& art, Log* log) {
  const Vec2 size = engine.screenSize();
  return RenderInto(engine, gui, art, size, {0, 0, size.x, size.y}, log);
}

bool SaveScreenshot(Engine& engine, const Gui* gui, const ArtSource& art, const std::string& pngPath, Log* log) {
  return SavePng(RenderOffscreen(engine, gui, art, log), pngPath, log);
}

bool SaveWindowScreenshot(Engine& engine, const Gui* gui, const ArtSource& art, Vec2 window,
                          const std::string& pngPath, Log* log) {
  const Rect game = LetterboxRect(window, kDesignScreen);
  const Vec2 size = engine.screenSize();
  // Compares whole pixels, so a letterboxed height of 720.3 matches a screen of 720 while 720.6
  // rounds to 721 and is refused.
  if (std::lround(game.w) != std::lround(size.x) || std::lround(game.h) != std::lround(size.y)) {
    Report(log, "screenshot: a window of that size shows the game at another size than it was laid out at");
    return false;
  }
  return SavePng(RenderInto(engine, gui, art, window, game, log), pngPath, log);
}

}  // namespace sv
