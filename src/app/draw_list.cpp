/*
 * Gathers triangles as items and hands them to SDL_RenderGeometry in sorted order. Add stamps an
 * item with the current clip, and AddVertex and AddQuad fill it. Submit draws along the sorted
 * indices, leaving the items in place, then empties the list and drops the clip for the next
 * frame.
 */
#include "app/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sv {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.sequence < b.sequence;
}

}  // namespace

SDL_Color ToSdlColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

DrawItem& DrawList::Add(int sortingOrder, float depth, SDL_Texture* texture, SDL_BlendMode blend) {
  // The returned reference holds only until the next Add, which may move the items.
  DrawItem& item = items_.emplace_back();
  item.sortingOrder = sortingOrder;
  item.depth = depth;
  item.sequence = items_.size();
  item.texture = texture;
  item.blend = blend;
  item.clip = clip_;
  return item;
}

void DrawList::AddVertex(DrawItem& item, Vec2 position, Vec2 uv, SDL_Color color) {
  item.vertices.push_back({{position.x, position.y}, color, {Clamp01(uv.x), Clamp01(uv.y)}});
}

void DrawList::AddQuad(DrawItem& item, const Vec2 corners[4], const Vec2 uv[4], SDL_Color color) {
  // Upper left, upper right, lower right, lower left, split along that diagonal: the software
  // renderer recognises an upright quad in this form and copies it as a rectangle, several times
  // faster than drawing two triangles.
  const int base = static_cast<int>(item.vertices.size());
  // Corners arrive counter-clockwise from the lower left, so counting down from 3 yields upper
  // left, upper right, lower right, lower left.
  for (int i = 3; i >= 0; --i) AddVertex(item, corners[i], uv[i], color);
  // Indices start at the vertices already there, so quads can share an item: a second one gets 4,
  // 5, 6, 4, 6, 7.
  for (int offset : {0, 1, 2, 0, 2, 3}) item.indices.push_back(base + offset);
}

std::vector<size_t> DrawList::DrawOrder() const {
  std::vector<size_t> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return DrawsBefore(items_[a], items_[b]); });
  return order;
}

void DrawList::Submit(SDL_Renderer* renderer, const SDL_Rect& bounds) {
  for (size_t i : DrawOrder()) {
    const DrawItem& item = items_[i];
    if (item.vertices.empty() || !item.pendingArt.empty()) continue;
    SDL_Rect clip = bounds;
    // A clip wholly outside the camera's rectangle leaves nothing to draw.
    if (item.clip && !SDL_IntersectRect(&bounds, &*item.clip, &clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    // SDL takes the blend mode from the texture when there is one, otherwise from the renderer's
    // draw state.
    if (item.texture) SDL_SetTextureBlendMode(item.texture, item.blend);
    else SDL_SetRenderDrawBlendMode(renderer, item.blend);
    SDL_RenderGeometry(renderer, item.texture, item.vertices.data(), static_cast<int>(item.vertices.size()),
                       item.indices.empty() ? nullptr : item.indices.data(), static_cast<int>(item.indices.size()));
  }
  items_.clear();
  clip_.reset();
}

}  // namespace sv

