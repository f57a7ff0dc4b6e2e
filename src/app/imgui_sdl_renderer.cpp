/*
 * Turns a finished ImGui pass into SDL geometry calls. Render first brings the font texture in
 * line with the atlas, then goes through the command lists in order, since later commands paint
 * over earlier ones. Each command sets its clip rectangle, finds its texture and sends its
 * triangles directly from ImGui's buffers. The font texture is owned here, while picture textures
 * belong to whoever supplies the resolver.
 */
#include "app/imgui_sdl_renderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sv {
namespace {

// ImGui's packed vertex colour is R, G, B, A in memory on little-endian machines: exactly an
// SDL_Color, so the vertex buffer is handed to SDL without copying.
static_assert(sizeof(ImU32) == sizeof(SDL_Color));
// An ImGui built with another channel order stops compiling here instead of swapping red and blue
// on screen.
static_assert(IM_COL32_R_SHIFT == 0 && IM_COL32_A_SHIFT == 24);
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "vertex colours need converting on big-endian machines");

// The glyphs as white with their coverage as alpha, converted here from the atlas's alpha so that
// the atlas never keeps a colour copy of its own (four times the size) once the texture has it.
SDL_Texture* CreateFontTexture(SDL_Renderer* renderer, ImFontAtlas& atlas) {
  // Points into the atlas's own memory, so it is not freed here.
  unsigned char* alpha = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  std::vector<ImU32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  // White leaves the text colour to the vertices, which SDL multiplies in. Coverage 128 becomes
  // white at about half alpha.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = IM_COL32(255, 255, 255, alpha[i]);
  // The last argument is bytes per row: a 512 pixel wide atlas has rows of 2048 bytes.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // glyphs are drawn scaled
  return texture;
}

}  // namespace

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Renderer* renderer, const Gui& gui)
    : renderer_(renderer), fontGeneration_(gui.FontGeneration()) {
  fontTexture_ = CreateFontTexture(renderer_, gui.Fonts());
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

void ImGuiSdlRenderer::Render(const Gui& gui) {
  // Checked before drawing because the pass's texture coordinates refer to the current atlas. The
  // generation is stored even when no texture could be made, so creation is next tried after
  // another rebuild.
  if (gui.FontGeneration() != fontGeneration_) {
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
    fontTexture_ = CreateFontTexture(renderer_, gui.Fonts());
    fontGeneration_ = gui.FontGeneration();
  }
  const ImDrawData* data = gui.DrawData();
  if (!data || !fontTexture_ || data->CmdListsCount == 0) return;
  // The flag is kept beside the rectangle because SDL gives an empty rectangle when clipping is
  // off; restoring that case takes a null pointer.
  const SDL_bool hadClip = SDL_RenderIsClipEnabled(renderer_);
  SDL_Rect oldClip{};
  SDL_RenderGetClipRect(renderer_, &oldClip);

  for (int n = 0; n < data->CmdListsCount; ++n) RenderCommands(*data->CmdLists[n], *data, gui);

  SDL_RenderSetClipRect(renderer_, hadClip ? &oldClip : nullptr);
}

void ImGuiSdlRenderer::RenderCommands(const ImDrawList& list, const ImDrawData& data, const Gui& gui) {
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback) {
      // ImDrawCallback_ResetRenderState is a marker value, not a function, and must not be called.
      // Callback commands carry no triangles, so both cases move on.
      if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
      continue;
    }
    if (cmd.ElemCount == 0 || !ApplyClip(cmd, data, viewport)) continue;
    SDL_Texture* texture = TextureFor(cmd, gui);
    if (!texture) continue;
    // The indices of a command count from its VtxOffset. With 1000 vertices and an offset of 600,
    // SDL is given the last 400.
    const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
    const int vertexCount = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
    constexpr int kStride = sizeof(ImDrawVert);
    // Position, colour and texture coordinate are interleaved, so all three use the size of a
    // whole ImDrawVert as stride. Passing the index size lets ImDrawIdx be 16 or 32 bits.
    SDL_RenderGeometryRaw(renderer_, texture, &vertices->pos.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&vertices->col), kStride, &vertices->uv.x, kStride,
                          vertexCount, list.IdxBuffer.Data + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                          sizeof(ImDrawIdx));
  }
}

bool ImGuiSdlRenderer::ApplyClip(const ImDrawCmd& cmd, const ImDrawData& data, const SDL_Rect& viewport) {
  // Whole pixels covering the clip rectangle, kept inside the viewport.
  const float x0 = std::max(std::floor(cmd.ClipRect.x - data.DisplayPos.x), 0.0f);
  // ClipRect holds two corners, x, y and z, w, not a size. An extent from 10.4 to 20.2 becomes 10
  // to 21, which is 11 pixels.
  const float y0 = std::max(std::floor(cmd.ClipRect.y - data.DisplayPos.y), 0.0f);
  const float x1 = std::min(std::ceil(cmd.ClipRect.z - data.DisplayPos.x), static_cast<float>(viewport.w));
  const float y1 = std::min(std::ceil(cmd.ClipRect.w - data.DisplayPos.y), static_cast<float>(viewport.h));
  // An empty or wholly outside rectangle leaves the renderer's clip as it was, and the caller
  // skips the command.
  if (x1 <= x0 || y1 <= y0) return false;
  const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &clip);
  return true;
}

// A null id stands for the font atlas. An id the GUI does not know, or a missing resolver, gives
// null, and RenderCommands then leaves that command out.
SDL_Texture* ImGuiSdlRenderer::TextureFor(const ImDrawCmd& cmd, const Gui& gui) const {
  if (cmd.TextureId == nullptr) return fontTexture_;
  const GuiTexture* picture = gui.TextureFor(cmd.TextureId);
  return picture && resolver_ ? resolver_(*picture) : nullptr;
}

}  // namespace sv
