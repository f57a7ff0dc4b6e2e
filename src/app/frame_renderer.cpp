/*
 * Draws a frame in layers, each over the last: the scene, the GUI's last pass if there is a GUI,
 * then the house ads. The GUI and the ads share the scene's art and text caches.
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
  if (gui) RenderGui(*gui, engine.screenSize());
  HouseAdView::Render(renderer_, scene_.art(), scene_.text(), AdNetworksOf(engine).screen, engine.time(),
                      engine.screenSize());
}

void FrameRenderer::RenderGui(const Gui& gui, Vec2 screenSize) {
  // The ImGui renderer is tied to one GUI, so a different GUI address rebuilds it.
  if (guiFor_ != &gui) {
    gui_ = std::make_unique<ImGuiSdlRenderer>(renderer_, gui);
    guiFor_ = &gui;
    gui_->SetTextureResolver([this](const GuiTexture& picture) -> SDL_Texture* {
      // Pictures are laid out on the design screen and scaled with it.
      const Vec2 natural = picture.pixels.x > 0 ? picture.pixels : scene_.art().NaturalSize(picture.name);
      return scene_.art().Get(picture.name, natural.x * guiScale_, natural.y * guiScale_).texture;
    });
  }
  // The resolver reads this when a picture is drawn, so it must be set before the GUI renders. A
  // 960 x 1200 target gives min(2, 1.5) = 1.5.
  guiScale_ = std::max(0.25f, std::min(screenSize.x / kDesignScreen.x, screenSize.y / kDesignScreen.y));
  gui_->Render(gui);
}

}  // namespace sv
