#pragma once
// Turns the rendering components of one object into draw items for one camera: sprites as
// textured quads, meshes as depth-sorted triangles (lit ones shaded, back faces left out, with
// shadows), lines as quad strips with a soft glow, text
// meshes as text pictures, particles as small sprites, lights as additive radial glows. Whatever
// the camera cannot see is left out (culled).
#include <SDL.h>

#include <cstddef>

#include "app/art_cache.h"
#include "app/draw_list.h"
#include "app/text_cache.h"
#include "app/view_projection.h"

namespace sv {

class SpriteCatalog;
class SpriteRenderer;
class MeshRenderer;
class LineRenderer;
class TextMesh;
class ParticleEmitter;
class Light;
struct SceneLighting;

// What gathering needs for one camera, and counters of what it did.
struct DrawContext {
  const ViewProjection& view;
  DrawList& list;
  ArtCache& art;
  TextCache& text;
  const SpriteCatalog& sprites;
  SDL_Texture* glow = nullptr;  // the radial glow picture of lights
  const SceneLighting* lighting = nullptr;  // the directional lights of lit meshes; none: unlit
  size_t culled = 0;
};

void AddSprite(const SpriteRenderer& sprite, DrawContext& c);
// Has the art cache draw the sprite's picture ahead, at the size the camera would show it (see
// ArtCache::StoreAhead), whether or not it is shown now; culled sprites are left out.
void StoreSpriteAhead(const SpriteRenderer& sprite, DrawContext& c);
void AddMesh(const MeshRenderer& mesh, DrawContext& c);
void AddLine(const LineRenderer& line, DrawContext& c);
void AddText(const TextMesh& text, DrawContext& c);
void AddParticles(const ParticleEmitter& emitter, DrawContext& c);
// `sortingOrder`: the glow is drawn over the pictures of this order.
void AddLight(const Light& light, int sortingOrder, DrawContext& c);

// A white radial glow picture (alpha falling off smoothly to the rim), for additive lights.
SDL_Texture* MakeGlowTexture(SDL_Renderer* renderer, int side = 128);

}  // namespace sv
