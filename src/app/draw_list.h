#pragma once
// The triangles of one camera's frame, gathered from the scene and drawn in order: by sorting
// order, then glows over their order's pictures, then far to near, then in the order gathered.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace sv {

struct DrawItem {
  int sortingOrder = 0;
  int layer = 0;     // 0 pictures, 1 glows drawn over the pictures of the same sorting order
  float depth = 0;   // view distance; farther items are drawn first
  size_t sequence = 0;
  SDL_Texture* texture = nullptr;  // null draws flat colour
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  std::optional<SDL_Rect> clip;  // render-target pixels; none: the camera's rectangle
  Rect opaque;                   // texture coordinates of the texture's fully opaque part; empty: none
  // A picture not rasterised yet, asked for at this size: the item is drawn from it if it turns
  // out to be seen, and not at all while the picture stays pending.
  std::string pendingArt;
  Vec2 pendingSize;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Colour 0..1 to 0..255, clamped.
SDL_Color ToSdlColor(Color c);
Color Multiply(Color a, Color b);

class DrawList {
 public:
  DrawItem& Add(int sortingOrder, float depth, SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // Items added from now on are clipped to `clip` (within the camera's rectangle).
  void SetClip(std::optional<SDL_Rect> clip) { clip_ = clip; }
  // A textured quad: corners in screen pixels and texture coordinates, counter-clockwise from the
  // lower left. Texture coordinates are clamped to [0, 1] (the renderer rejects others).
  static void AddQuad(DrawItem& item, const Vec2 corners[4], const Vec2 uv[4], SDL_Color color);
  static void AddVertex(DrawItem& item, Vec2 position, Vec2 uv, SDL_Color color);
  // Draws every item in order, inside `bounds` (the camera's rectangle), and empties the list.
  // Items whose picture is still pending are left out.
  void Submit(SDL_Renderer* renderer, const SDL_Rect& bounds);
  // The items' indices in the order Submit draws them.
  std::vector<size_t> DrawOrder() const;
  size_t size() const { return items_.size(); }
  const std::vector<DrawItem>& items() const { return items_; }
  std::vector<DrawItem>& items() { return items_; }

 private:
  std::vector<DrawItem> items_;
  std::optional<SDL_Rect> clip_;
};

}  // namespace sv
