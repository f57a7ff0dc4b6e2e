#pragma once
// Offscreen frames: the scene and the GUI's last pass drawn by SDL's software renderer onto a
// surface of the engine's screen size, so the pixels are the same on every machine and no window
// or X server is needed (SDL's dummy video driver is chosen when no driver is set).
#include <SDL.h>

#include <string>

#include "app/art_cache.h"

namespace sv {

class Engine;
class Gui;
class Log;

// The frame as a new ARGB8888 surface (the caller frees it), or null when SDL cannot make one
// (the reason goes to `log`).
SDL_Surface* RenderOffscreen(Engine& engine, const Gui* gui, const ArtSource& art, Log* log = nullptr);

// Renders the frame and writes it to `pngPath`; false (logged) when it could not.
bool SaveScreenshot(Engine& engine, const Gui* gui, const ArtSource& art, const std::string& pngPath,
                    Log* log = nullptr);

// The frame as a window of `window` pixels shows it: letterboxed, with the bars drawn. The window
// must letterbox to the engine's screen size (the size the frame was laid out at); false (logged)
// otherwise or when it could not be written.
bool SaveWindowScreenshot(Engine& engine, const Gui* gui, const ArtSource& art, Vec2 window,
                          const std::string& pngPath, Log* log = nullptr);

// Makes sure SDL video is up for offscreen work, with the dummy driver unless one is chosen.
bool EnsureOffscreenVideo();

}  // namespace sv
