/*
 * Renders one frame into memory and can write it out as a PNG. SaveScreenshot calls
 * RenderOffscreen, which first brings up SDL video, then draws through a temporary software
 * renderer and hands back only the surface. Failures are reported to the log if there is one.
 */
#include "app/screenshot.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "app/frame_renderer.h"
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
  setenv("SDL_VIDEODRIVER", "dummy", 0);  // keeps a driver the user chose
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_Surface* RenderOffscreen(Engine& engine, const Gui* gui, const ArtSource& art, Log* log) {
  if (!EnsureOffscreenVideo()) {
    Report(log, std::string("screenshot: no video: ") + SDL_GetError());
    return nullptr;
  }
  const int width = static_cast<int>(std::lround(engine.screenSize().x));
  const int height = static_cast<int>(std::lround(engine.screenSize().y));
  SDL_Surface* surface = width > 0 && height > 0
                             ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  // A screen size of zero or less also ends here, since it leaves both pointers null; freeing a
  // null surface does nothing.
  if (!renderer) {
    Report(log, std::string("screenshot: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  {
    // The inner scope destroys the frame renderer, and whatever textures it holds, before
    // SDL_DestroyRenderer runs. The flush pushes queued drawing into the surface while the
    // renderer still exists.
    FrameRenderer frame(renderer, art, log);
    frame.Render(engine, gui);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return surface;
}

bool SaveScreenshot(Engine& engine, const Gui* gui, const ArtSource& art, const std::string& pngPath, Log* log) {
  SDL_Surface* surface = RenderOffscreen(engine, gui, art, log);
  if (!surface) return false;
  const bool saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  if (!saved) Report(log, "screenshot: cannot write " + pngPath + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace sv
