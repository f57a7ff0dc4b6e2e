/*
 * Draws a frame in layers: the scene, the banner ad, the GUI if given, and the full-screen ad on
 * top. Ads and GUI pictures use the scene renderer's art. RenderBars separately fills the space
 * around the game's rectangle.
 */
#include "app/frame_renderer.h"

#include <algorithm>

#include "app/house_ad_view.h"
#include "app/imgui_sdl_renderer.h"
#include "platform/ad_networks.h"
#include "platform/engine.h"
#include "platform/gui.h"

namespace sv {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, ArtSource art, Log* log)
    : renderer_(renderer), scene_(renderer, std::move(art), log) {}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Render(Engine& engine, const Gui* gui) {
  scene_.Render(engine);
  const HouseAdScreen& ads = AdNetworksOf(engine).screen;
  HouseAdView::RenderBanner(renderer_, scene_.art(), ads, engine.screenSize());
  if (gui) RenderGui(*gui, engine.screenSize());
  HouseAdView::RenderFullScreen(renderer_, scene_.art(), scene_.text(), ads, engine.time(), engine.screenSize());
}

void FrameRenderer::RenderBars(Vec2 output, Rect game) {
  constexpr SDL_Color kShade{4, 3, 14, 110};  // the bars sit a little darker than the game
  if (output.x <= 0 || output.y <= 0) return;
  // The larger ratio makes the sky cover the output. Were the design 100 by 200, an output of 300
  // by 400 would take scale 3: a 300 by 600 picture starting at y -100.
  const float scale = std::max(output.x / kDesignScreen.x, output.y / kDesignScreen.y);
  const SDL_FRect cover{(output.x - kDesignScreen.x * scale) / 2, (output.y - kDesignScreen.y * scale) / 2,
                        kDesignScreen.x * scale, kDesignScreen.y * scale};
  const ArtTexture sky = scene_.art().Get("background", cover.w, cover.h);
  // This paints the game's rectangle too, so the game's picture has to be drawn afterwards.
  if (sky.texture) SDL_RenderCopyF(renderer_, sky.texture, nullptr, &cover);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kShade.r, kShade.g, kShade.b, kShade.a);
  // Side bars span only the game's height, so the translucent shade never falls twice on a corner.
  const SDL_FRect bars[] = {{0, 0, output.x, game.y},
                            {0, game.y + game.h, output.x, output.y - game.y - game.h},
                            {0, game.y, game.x, game.h},
                            {game.x + game.w, game.y, output.x - game.x - game.w, game.h}};
  for (const SDL_FRect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRectF(renderer_, &bar);
}

void FrameRenderer::RenderGui(const Gui& gui, Vec2 screenSize) {
  // The GUI renderer belongs to one Gui, told by its address, and is rebuilt for another.
  if (guiFor_ != &gui) {
    gui_ = std::make_unique<ImGuiSdlRenderer>(renderer_, gui);
    guiFor_ = &gui;
    gui_->SetTextureResolver([this](const GuiTexture& picture) -> SDL_Texture* {
      // Pictures are laid out on the design screen and scaled with it.
      const Vec2 natural = picture.pixels.x > 0 ? picture.pixels : scene_.art().NaturalSize(picture.name);
      return scene_.art().Get(picture.name, natural.x * guiScale_, natural.y * guiScale_).texture;
    });
  }
  // Set before Render because the resolver reads it to size pictures. The smaller ratio fits the
  // whole design on screen.
  guiScale_ = std::max(0.25f, std::min(screenSize.x / kDesignScreen.x, screenSize.y / kDesignScreen.y));
  gui_->Render(gui);
}

}  // namespace sv
