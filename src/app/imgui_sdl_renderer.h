#pragma once
// Draws the GUI pass (ImGui draw data) onto an SDL renderer with SDL_RenderGeometryRaw: the font
// atlas becomes a texture of that renderer, each draw command gets its clip rectangle, and the
// pictures of the pass are looked up by art name through a callback of the window front end.
#include <SDL.h>
#include <imgui.h>

#include <functional>

#include "platform/gui.h"

namespace sv {

class ImGuiSdlRenderer {
 public:
  // Returns the texture for a picture of the GUI, or null to skip drawing it. The texture's own
  // colour and alpha modulation apply on top of the GUI's tint.
  using TextureResolver = std::function<SDL_Texture*(const GuiTexture&)>;

  // Uploads the font atlas of `gui` as a texture of `renderer` (which must outlive this).
  ImGuiSdlRenderer(SDL_Renderer* renderer, const Gui& gui);
  ~ImGuiSdlRenderer();
  ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
  ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

  // False when the font texture could not be created (SDL_GetError() says why).
  bool Ok() const { return fontTexture_ != nullptr; }
  void SetTextureResolver(TextureResolver resolver) { resolver_ = std::move(resolver); }

  // Draws the last completed pass of `gui` in screen pixels of the current viewport (making the
  // font texture again when the atlas was rebuilt). The renderer's clip rectangle is restored.
  void Render(const Gui& gui);

 private:
  void RenderCommands(const ImDrawList& list, const ImDrawData& data, const Gui& gui);
  bool ApplyClip(const ImDrawCmd& cmd, const ImDrawData& data, const SDL_Rect& viewport);
  SDL_Texture* TextureFor(const ImDrawCmd& cmd, const Gui& gui) const;

  SDL_Renderer* renderer_;
  SDL_Texture* fontTexture_ = nullptr;
  int fontGeneration_ = 0;  // of the atlas the texture was made from
  TextureResolver resolver_;
};

}  // namespace sv
