// [SECTION] Shared helpers   [SECTION] Sprites   [SECTION] Meshes   [SECTION] Lines
// [SECTION] Text   [SECTION] Particles   [SECTION] Lights
#include "app/scene_drawables.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/text_markup.h"
#include "app/mesh_lighting.h"
#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {
namespace {

constexpr float kLineGlowWidth = 2.6f;   // the glow under a line is this much wider
constexpr float kLineGlowAlpha = 0.3f;
constexpr float kMinLineHalfWidth = 0.5f;  // pixels: hairlines still show
constexpr float kLightAlpha = 0.55f;
constexpr float kParticleFadeIn = 0.08f, kParticleFadeOut = 0.3f;  // fractions of a life

// [SECTION] Shared helpers -------------------------------------------------------------------------

struct ProjectedQuad {
  // Both spaces are kept because they serve different steps: the view-space corners give depth and
  // the culling box, the screen corners are what gets drawn.
  Vec3 view[4];
  Vec2 screen[4];
  ViewBounds bounds;
  Vec3 centre() const { return (view[0] + view[1] + view[2] + view[3]) * 0.25f; }
};

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The local rectangle [x0, x1] x [y0, y1] of `o`, corners counter-clockwise from the lower left.
ProjectedQuad ProjectRect(const GameObject& o, float x0, float y0, float x1, float y1, const ViewProjection& v) {
  const Vec3 local[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  ProjectedQuad q;
  for (int i = 0; i < 4; ++i) {
    q.view[i] = v.ToView(o.TransformPoint(local[i]));
    q.screen[i] = v.ToScreen(q.view[i]);
    q.bounds.Add(q.view[i]);
  }
  return q;
}

// Tests a view-space box and counts a miss in c.culled. Call it once per drawable, and add nothing
// for that drawable when it returns true.
bool Culled(const ViewBounds& bounds, DrawContext& c) {
  if (c.view.Sees(bounds.lo, bounds.hi)) return false;
  ++c.culled;
  return true;
}

// Sprites set up by code may carry only a name: their size comes from the catalogue.
Sprite Resolve(const Sprite& sprite, const SpriteCatalog& catalog) {
  // One non-positive side is enough to send the lookup to the catalogue. When the catalogue has no
  // valid entry the sprite comes back as it was, so callers must still be ready for an empty size.
  if (sprite.size.x > 0 && sprite.size.y > 0) return sprite;
  const Sprite listed = catalog.Get(sprite.name);
  return listed.valid() ? listed : sprite;
}

// Texture coordinates of a whole picture, counter-clockwise from the lower left.
void WholePicture(Vec2 uv[4], bool flipX) {
  // Picture rows run downwards, so the lower corners take v = 1. With flipX the left corners get u
  // = 1 and the right ones u = 0, which mirrors the picture without moving the quad.
  const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  uv[0] = {u0, 1};
  uv[1] = {u1, 1};
  uv[2] = {u1, 0};
  uv[3] = {u0, 0};
}

}  // namespace

// [SECTION] Sprites --------------------------------------------------------------------------------

namespace {
// Screen pixels that `worldUnits` of vertical travel at the object's place cover.
float ScreenLength(const GameObject& o, float worldUnits, const ViewProjection& v) {
  const Vec3 at = o.position();
  return Distance(v.ToScreen(v.ToView(at)), v.ToScreen(v.ToView(at + Vec3{0, worldUnits, 0})));
}

// A sprite as the camera shows it: its picture, corners and size in pixels.
struct PlacedSprite {
  Sprite sprite;
  float x0, y0;  // the picture's lower left corner, local units
  ProjectedQuad quad;
  float shownWidth, shownHeight;
};

// Nothing when the sprite shows nothing (no picture, no size) or the camera cannot see it.
std::optional<PlacedSprite> Place(const SpriteRenderer& r, DrawContext& c) {
  if (!r.sprite.valid()) return std::nullopt;
  const Sprite s = Resolve(r.sprite, c.sprites);
  if (s.size.x <= 0 || s.size.y <= 0) return std::nullopt;
  const float x0 = -s.pivot.x * s.size.x, y0 = -s.pivot.y * s.size.y;
  const ProjectedQuad q = ProjectRect(r.gameObject(), x0, y0, x0 + s.size.x, y0 + s.size.y, c.view);
  if (Culled(q.bounds, c)) return std::nullopt;
  return PlacedSprite{s, x0, y0, q, Distance(q.screen[0], q.screen[1]), Distance(q.screen[0], q.screen[3])};
}
}  // namespace

void AddSprite(const SpriteRenderer& r, DrawContext& c) {
  const Color tint = Multiply(r.color, r.material ? r.material->color : Color{});
  if (tint.a <= 0) return;
  const std::optional<PlacedSprite> placed = Place(r, c);
  if (!placed) return;
  const Sprite& s = placed->sprite;
  const float x0 = placed->x0, y0 = placed->y0, shownWidth = placed->shownWidth, shownHeight = placed->shownHeight;
  const ProjectedQuad& q = placed->quad;
  // A moving sprite is drawn from a copy of its picture smeared along y, one quad as when sharp:
  // a smooth streak that costs the software renderer no more than the sprite itself. The streak
  // is `motionBlur` long, half of it on either side.
  const float smear = r.motionBlur > 0 ? ScreenLength(r.gameObject(), r.motionBlur, c.view) / 2 : 0;
  Vec2 uv[4];
  WholePicture(uv, r.flipX);
  // A sharp picture not rasterised yet waits until the frame is gathered: it is drawn only if
  // nothing opaque drawn after it hides it.
  if (smear < 1 && !c.art.Drawn(s.name, shownWidth, shownHeight)) {
    DrawItem& item = c.list.Add(r.sortingOrder, c.view.Depth(q.centre()), nullptr);
    item.pendingArt = s.name;
    item.pendingSize = {shownWidth, shownHeight};
    DrawList::AddQuad(item, q.screen, uv, ToSdlColor(tint));
    return;
  }
  const SmearedArt art = c.art.GetSmeared(s.name, shownWidth, shownHeight, smear);
  const float pictureRows = static_cast<float>(art.art.height - 2 * art.rows);
  const float spill = art.rows > 0 && pictureRows > 0 ? s.size.y * static_cast<float>(art.rows) / pictureRows : 0;
  const ProjectedQuad drawn =
      spill > 0 ? ProjectRect(r.gameObject(), x0, y0 - spill, x0 + s.size.x, y0 + s.size.y + spill, c.view) : q;
  DrawItem& item = c.list.Add(r.sortingOrder, c.view.Depth(q.centre()), art.art.texture);
  if (art.rows == 0) item.opaque = art.art.opaque;
  DrawList::AddQuad(item, drawn.screen, uv, ToSdlColor(tint));
}

void StoreSpriteAhead(const SpriteRenderer& r, DrawContext& c) {
  if (const std::optional<PlacedSprite> placed = Place(r, c))
    c.art.StoreAhead(placed->sprite.name, placed->shownWidth, placed->shownHeight);
}

// [SECTION] Meshes ---------------------------------------------------------------------------------

namespace {

// How one sub-mesh is drawn. The defaults stand when it has no material: no texture, the default
// colour, unlit, and both faces kept.
struct MeshSurface {
  SDL_Texture* texture = nullptr;
  Color color;
  bool lit = false;
  bool cullBackFaces = false;
};

// Sort key and address of one triangle: `depth` is the mean view z of its corners, `surface` is
// the sub-mesh index, and `first` is always a multiple of 3.
struct MeshTriangle {
  float depth;
  size_t surface;
  size_t first;  // index into the sub-mesh's triangle list
};

// Pixels the material's texture should have to look sharp: the mesh's screen size over the part
// of the texture its coordinates cover.
Vec2 TexturePixelsNeeded(const Mesh& mesh, const std::vector<Vec2>& screen) {
  // A mesh 200 pixels wide whose coordinates run from u = 0 to 0.5 shows half the picture, so the
  // whole picture needs 200 / 0.5 = 400 pixels.
  ViewBounds s, t;
  for (const Vec2& p : screen) s.Add({p.x, p.y, 0});
  for (const Vec2& p : mesh.uv) t.Add({p.x, p.y, 0});
  if (s.empty()) return {};
  // The floor of 1/64 avoids dividing by zero when all coordinates coincide, and limits the
  // request to 64 times the mesh's screen size.
  const float uSpan = t.empty() ? 1 : std::max(t.hi.x - t.lo.x, 1.0f / 64);
  const float vSpan = t.empty() ? 1 : std::max(t.hi.y - t.lo.y, 1.0f / 64);
  return {(s.hi.x - s.lo.x) / uSpan, (s.hi.y - s.lo.y) / vSpan};
}

// Builds one surface per sub-mesh under the same index, which is what MeshTriangle::surface relies
// on.
std::vector<MeshSurface> Surfaces(const MeshRenderer& r, const std::vector<Vec2>& screen, DrawContext& c) {
  const Vec2 needed = TexturePixelsNeeded(*r.mesh, screen);
  std::vector<MeshSurface> surfaces(r.mesh->subMeshes.size());
  for (size_t i = 0; i < surfaces.size(); ++i) {
    // When there are fewer materials than sub-meshes the last one repeats: three sub-meshes with
    // two materials use 0, 1, 1.
    const MaterialPtr material =
        r.materials.empty() ? nullptr : r.materials[std::min(i, r.materials.size() - 1)];
    if (!material) continue;
    surfaces[i].color = material->color;
    // A surface is lit only if lighting is present, so AddMesh can dereference c.lighting for any
    // lit surface without another check.
    surfaces[i].lit = material->lit && c.lighting;
    surfaces[i].cullBackFaces = material->cullBackFaces;
    if (!material->texture.empty()) surfaces[i].texture = c.art.Get(material->texture, needed.x, needed.y).texture;
  }
  return surfaces;
}

// A triangle corner moved half a pixel away from the triangle's centre: the software rasteriser
// leaves one-pixel cracks along some edges that neighbouring triangles share, and a mesh such as
// a card's paper must not show the table through them.
Vec2 Widened(Vec2 corner, Vec2 centre) {
  constexpr float kHalfPixel = 0.5f;
  const Vec2 out = corner - centre;
  const float len = std::hypot(out.x, out.y);
  // A corner lying exactly on the centre has no outward direction and stays put, which also avoids
  // a division by zero.
  return len > 0 ? corner + out * (kHalfPixel / len) : corner;
}

// Front faces are wound clockwise as the camera sees them, which is counter-clockwise in
// y-down screen pixels; edge-on triangles show nothing either way.
bool FacesCamera(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0; }

// The mesh's drawable triangles: valid indices only, back faces left out where the material
// culls them, far to near unless the renderer keeps the mesh's own order.
std::vector<MeshTriangle> DrawnTriangles(const MeshRenderer& r, const std::vector<Vec3>& view,
                                         const std::vector<Vec2>& screen, const std::vector<MeshSurface>& surfaces) {
  const Mesh& mesh = *r.mesh;
  std::vector<MeshTriangle> triangles;
  // view and screen both hold one entry per mesh vertex, so this single check covers both arrays
  // as well as mesh.vertices.
  const auto valid = [&](int32_t i) { return i >= 0 && static_cast<size_t>(i) < view.size(); };
  for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
    const auto& tris = mesh.subMeshes[s];
    // An incomplete triple at the end is ignored: seven indices give two triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      const int32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
      if (!valid(a) || !valid(b) || !valid(c)) continue;
      if (surfaces[s].cullBackFaces && !FacesCamera(screen[a], screen[b], screen[c])) continue;
      triangles.push_back({(view[a].z + view[b].z + view[c].z) / 3, s, i});
    }
  }
  // Greater z is farther away, so descending depth paints near triangles last. The stable sort
  // keeps mesh order at equal depth. Triangles of different sub-meshes can interleave here, which
  // is why AddMesh may need several items per surface.
  if (r.depthSortTriangles)
    std::stable_sort(triangles.begin(), triangles.end(),
                     [](const MeshTriangle& a, const MeshTriangle& b) { return a.depth > b.depth; });
  return triangles;
}

// The triangle's normal in mesh coordinates: its first vertex's normal, else from its winding.
Vec3 TriangleNormal(const Mesh& mesh, const std::vector<int32_t>& tris, size_t first) {
  // The indices are used unchecked, so pass only triangles that DrawnTriangles let through. One
  // normal serves the whole triangle, which gives flat shading.
  const auto a = static_cast<size_t>(tris[first]);
  if (mesh.normals.size() == mesh.vertices.size()) return mesh.normals[a];
  const Vec3 p = mesh.vertices[a];
  return Normalized(Cross(mesh.vertices[static_cast<size_t>(tris[first + 1])] - p,
                          mesh.vertices[static_cast<size_t>(tris[first + 2])] - p));
}

}  // namespace

// Projects each vertex once, culls the mesh as a whole, resolves its surfaces, then emits the
// ordered triangles. Items are split only where the surface changes.
void AddMesh(const MeshRenderer& r, DrawContext& c) {
  if (!r.mesh || r.mesh->vertices.empty()) return;
  const Mesh& mesh = *r.mesh;
  const GameObject& o = r.gameObject();
  std::vector<Vec3> view(mesh.vertices.size());
  std::vector<Vec2> screen(mesh.vertices.size());
  ViewBounds bounds;
  for (size_t i = 0; i < view.size(); ++i) {
    view[i] = c.view.ToView(o.TransformPoint(mesh.vertices[i]));
    screen[i] = c.view.ToScreen(view[i]);
    bounds.Add(view[i]);
  }
  if (Culled(bounds, c)) return;
  const std::vector<MeshSurface> surfaces = Surfaces(r, screen, c);
  const bool hasColors = mesh.colors.size() == view.size(), hasUv = mesh.uv.size() == view.size();
  // Each run of the mesh gets this one depth, taken from the object's position and not from its
  // triangles, so the mesh is placed among other drawables as a unit.
  const float depth = c.view.Depth(c.view.ToView(o.position()));
  const bool anyLit = std::any_of(surfaces.begin(), surfaces.end(), [](const MeshSurface& s) { return s.lit; });
  if (anyLit) AddMeshShadows(r, *c.lighting, c);
  const Quat rotation = o.rotation();
  DrawItem* run = nullptr;
  size_t runSurface = 0;
  for (const MeshTriangle& t : DrawnTriangles(r, view, screen, surfaces)) {
    const MeshSurface& surface = surfaces[t.surface];
    Color shade;
    if (surface.lit) {
      const Vec3 normal = rotation.Rotate(TriangleNormal(mesh, mesh.subMeshes[t.surface], t.first));
      // This test applies to lit surfaces whether or not their material culls back faces, and it
      // uses the shading normal where FacesCamera uses the screen winding. Edge-on triangles, with
      // a dot product of 0, are dropped too.
      if (Dot(normal, c.view.forward()) >= 0) continue;  // faces away from the camera
      shade = c.lighting->Shade(normal);
    }
    // An item holds one texture, so a new one starts when the surface changes: triangles on
    // surfaces 0, 0, 1, 0 make three items. Merging both runs of surface 0 would break the
    // far-to-near order.
    if (!run || runSurface != t.surface) {
      run = &c.list.Add(r.sortingOrder, depth, surface.texture);
      runSurface = t.surface;
    }
    const auto* corners = &mesh.subMeshes[t.surface][t.first];
    const Vec2 centre = (screen[corners[0]] + screen[corners[1]] + screen[corners[2]]) * (1.0f / 3);
    for (size_t k = 0; k < 3; ++k) {
      const auto v = static_cast<size_t>(corners[k]);
      // The vertex colour, the material colour and the light multiply together. A colour array
      // whose length differs from the vertex count is ignored as a whole.
      const Color color = Multiply(Multiply(hasColors ? mesh.colors[v] : Color{}, surface.color), shade);
      // Mesh texture coordinates grow upwards from the picture's lower-left corner.
      const Vec2 uv = hasUv ? Vec2{mesh.uv[v].x, 1 - mesh.uv[v].y} : Vec2{};
      DrawList::AddVertex(*run, Widened(screen[v], centre), uv, ToSdlColor(color));
    }
  }
}

// [SECTION] Lines ----------------------------------------------------------------------------------

namespace {

// A unit vector at right angles to the segment, or zero when both points coincide.
Vec2 Perpendicular(Vec2 from, Vec2 to) {
  const Vec2 d = to - from;
  const float len = std::hypot(d.x, d.y);
  return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
}

// The offset from the centre line to one edge at point i, mitred at joints (at most 2x wide).
Vec2 EdgeOffset(const std::vector<Vec2>& pts, size_t i, float halfWidth) {
  // Needs at least two points, since a lone point has no segment to take a direction from. End
  // points use their single segment for both sides, so their offset is plainly perpendicular.
  const bool hasPrev = i > 0, hasNext = i + 1 < pts.size();
  const Vec2 before = hasPrev ? Perpendicular(pts[i - 1], pts[i]) : Perpendicular(pts[i], pts[i + 1]);
  const Vec2 after = hasNext ? Perpendicular(pts[i], pts[i + 1]) : before;
  Vec2 mid = before + after;
  const float len = std::hypot(mid.x, mid.y);
  if (len < 1e-3f) return before * halfWidth;  // the line turns straight back
  mid = mid * (1 / len);
  const float cosine = mid.x * before.x + mid.y * before.y;
  // Dividing by the cosine of half the turn keeps the strip's width through a joint: a 90 degree
  // turn gives 1 / 0.707, about 1.41 half-widths. The floor of 0.5 takes effect for turns sharper
  // than 120 degrees, where the mitre would otherwise grow into a spike.
  return mid * (halfWidth / std::max(cosine, 0.5f));
}

// Lays two vertices per point, one on each edge, and joins neighbouring pairs with two triangles.
// Three points give 6 vertices and 12 indices. Indices count from 0, so `item` must be empty on
// entry.
void AddStrip(DrawItem& item, const std::vector<Vec2>& pts, const std::vector<float>& halfWidths, SDL_Color color) {
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2 offset = EdgeOffset(pts, i, halfWidths[i]);
    DrawList::AddVertex(item, pts[i] + offset, {}, color);
    DrawList::AddVertex(item, pts[i] - offset, {}, color);
  }
  for (int i = 0; i + 1 < static_cast<int>(pts.size()); ++i) {
    const int a = 2 * i;
    for (int offset : {0, 1, 2, 1, 3, 2}) item.indices.push_back(a + offset);
  }
}

}  // namespace

void AddLine(const LineRenderer& r, DrawContext& c) {
  const Color color = r.material ? r.material->color : Color{};
  if (r.positions.size() < 2 || color.a <= 0) return;
  std::vector<Vec2> pts;
  std::vector<float> along;  // screen length up to each point
  ViewBounds bounds;
  float depth = 0;
  for (const Vec3& world : r.positions) {
    const Vec3 v = c.view.ToView(world);
    const Vec2 s = c.view.ToScreen(v);
    // Points nearly on top of the last kept one are dropped because they give no usable direction
    // for EdgeOffset. This also ensures that along.back() is above zero once two points remain, as
    // the division below needs.
    if (!pts.empty() && Distance(pts.back(), s) < 0.01f) continue;
    along.push_back(pts.empty() ? 0 : along.back() + Distance(pts.back(), s));
    pts.push_back(s);
    bounds.Add(v);
    depth += v.z;
  }
  if (pts.size() < 2) return;
  // The bounds so far cover only the centre line, so they grow by half the glow's width at the
  // wider end. Without this a line just outside the view would vanish while its glow still reached
  // in.
  bounds.Pad(std::max(r.startWidth, r.endWidth) * kLineGlowWidth / 2);
  if (Culled(bounds, c)) return;
  depth /= static_cast<float>(pts.size());
  // One scale, taken at the mean depth, serves the whole line, so perspective does not taper it;
  // only startWidth and endWidth do.
  const float ppu = c.view.PixelsPerUnitAt(depth);
  std::vector<float> core(pts.size()), glow(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) {
    const float t = along[i] / along.back();
    const float width = r.startWidth + (r.endWidth - r.startWidth) * t;
    // A width of 0.1 at 100 pixels per unit gives a core of 5 pixels to each side and a glow of
    // 13. The glow is scaled from the clamped core, so hairlines keep theirs.
    core[i] = std::max(width * ppu / 2, kMinLineHalfWidth);
    glow[i] = core[i] * kLineGlowWidth;
  }
  Color soft = color;
  soft.a *= kLineGlowAlpha;
  // Glow and core share order and depth, so the glow is added first to lie beneath the core.
  AddStrip(c.list.Add(r.sortingOrder, depth, nullptr), pts, glow, ToSdlColor(soft));
  AddStrip(c.list.Add(r.sortingOrder, depth, nullptr), pts, core, ToSdlColor(color));
}

// [SECTION] Text -----------------------------------------------------------------------------------

namespace {

// Where the anchor point sits in the text box: x as a fraction of the width from the left, y as a
// fraction of the height from the top.
Vec2 AnchorFractions(TextAnchor anchor) {
  // Relies on the enum running row by row, three columns to a row, from the top left. Index 5
  // gives 5 % 3 = 2 and 5 / 3 = 1, so (1, 0.5): the right edge, halfway down.
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

TextAlign AlignOf(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0: return TextAlign::Left;
    case 2: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}

}  // namespace

void AddText(const TextMesh& t, DrawContext& c) {
  if (t.text.empty() || t.color.a <= 0 || t.characterSize <= 0) return;
  const GameObject& o = t.gameObject();
  // The height of one text line in screen pixels, used to choose the picture's resolution. The
  // absolute value keeps it positive for objects mirrored in y.
  const float linePixels =
      t.characterSize * std::fabs(o.lossyScale().y) * c.view.PixelsPerUnitAt(c.view.ToView(o.position()).z);
  // Wrapping sees the raw text, markup included. A markup colour then replaces red, green and blue
  // for the entire text, while alpha still comes from the component, so fading keeps working.
  const MarkedText shown = ParseColorMarkup(WrapWords(t.text, t.wrapColumns));
  const Color color = shown.color ? Color{shown.color->r, shown.color->g, shown.color->b, t.color.a} : t.color;
  const TextTexture picture = c.text.Get(shown.text, linePixels, t.bold, AlignOf(t.anchor));
  if (!picture.texture || picture.lineHeight <= 0) return;
  // Dividing by the picture's real line height keeps the text's size in the scene independent of
  // the resolution it was made at. A characterSize of 0.5 with 50-pixel lines gives 0.01 units per
  // pixel.
  const float unit = t.characterSize / static_cast<float>(picture.lineHeight);  // local units per pixel
  const Vec2 anchor = AnchorFractions(t.anchor);
  const float left = -anchor.x * picture.innerWidth * unit - picture.padding * unit;
  // The anchor applies to the inner box, and padding is then added outside it so that it does not
  // shift the text. With unit 0.01, innerHeight 100, padding 2 and a middle anchor, top is 0.5 +
  // 0.02 = 0.52.
  const float top = anchor.y * picture.innerHeight * unit + picture.padding * unit;
  const ProjectedQuad q =
      ProjectRect(o, left, top - picture.height * unit, left + picture.width * unit, top, c.view);
  if (Culled(q.bounds, c)) return;
  Vec2 uv[4];
  WholePicture(uv, false);
  DrawList::AddQuad(c.list.Add(t.sortingOrder, c.view.Depth(q.centre()), picture.texture), q.screen, uv, ToSdlColor(color));
}

// [SECTION] Particles ------------------------------------------------------------------------------

namespace {

// Fades in over the first 8% of life and out over the last 30%: t = 0.04 and t = 0.85 both give
// 0.5. A life of zero or less counts as finished and gives 0.
float ParticleAlpha(const ParticleEmitter::Particle& p) {
  const float t = p.life > 0 ? p.age / p.life : 1;
  return std::min(1.0f, t / kParticleFadeIn) * std::clamp((1 - t) / kParticleFadeOut, 0.0f, 1.0f);
}

}  // namespace

void AddParticles(const ParticleEmitter& e, DrawContext& c) {
  if (e.particles().empty() || !e.sprite.valid()) return;
  const Sprite s = Resolve(e.sprite, c.sprites);
  const float aspect = s.size.x > 0 && s.size.y > 0 ? s.size.x / s.size.y : 1;
  float largest = 0;
  // All particles share one picture, so it is requested for the largest of them, at the scale of
  // the emitter's depth.
  for (const auto& p : e.particles()) largest = std::max(largest, p.size);
  const float ppu = c.view.PixelsPerUnitAt(c.view.ToView(e.gameObject().position()).z);
  const ArtTexture art = c.art.Get(s.name, largest * aspect * ppu, largest * ppu);
  // One item at the emitter's depth holds the whole cloud, so particles keep list order and are
  // not sorted among themselves or against other objects.
  DrawItem& item = c.list.Add(e.sortingOrder, c.view.ToView(e.gameObject().position()).z, art.texture);
  Vec2 uv[4];
  WholePicture(uv, false);
  for (const auto& p : e.particles()) {
    const Vec3 centre = c.view.ToView(p.position);
    const float h = p.size / 2, w = h * aspect;
    ViewBounds b;
    b.Add(centre);
    b.Pad(std::max(w, h));
    if (Culled(b, c)) continue;
    // The rotation is in degrees and is applied in view space, so particles turn in the screen
    // plane and face the camera however the emitter is turned.
    const float radians = p.rotation * 3.14159265f / 180, cs = std::cos(radians), sn = std::sin(radians);
    const Vec2 local[4] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i)
      screen[i] = c.view.ToScreen(
          {centre.x + cs * local[i].x - sn * local[i].y, centre.y + sn * local[i].x + cs * local[i].y, centre.z});
    DrawList::AddQuad(item, screen, uv, ToSdlColor({1, 1, 1, ParticleAlpha(p)}));
  }
}

// [SECTION] Lights ---------------------------------------------------------------------------------

void AddLight(const Light& l, int sortingOrder, DrawContext& c) {
  if (l.type == LightType::Directional || l.range <= 0 || l.intensity <= 0 || !c.glow) return;
  const Vec3 centre = c.view.ToView(l.gameObject().position());
  ViewBounds b;
  b.Add(centre);
  b.Pad(l.range);
  if (Culled(b, c)) return;
  const float r = l.range;
  // The quad is built in view space, so the glow faces the camera, and `range` is its radius in
  // world units.
  const Vec2 screen[4] = {c.view.ToScreen({centre.x - r, centre.y - r, centre.z}),
                          c.view.ToScreen({centre.x + r, centre.y - r, centre.z}),
                          c.view.ToScreen({centre.x + r, centre.y + r, centre.z}),
                          c.view.ToScreen({centre.x - r, centre.y + r, centre.z})};
  Vec2 uv[4];
  WholePicture(uv, false);
  DrawItem& item = c.list.Add(sortingOrder, centre.z, c.glow, SDL_BLENDMODE_ADD);
  item.layer = 1;
  // Intensity 1 with an opaque colour gives alpha 0.55. Intensity 2 would give 1.1 and is held at
  // 1, so brighter lights no longer change the glow.
  const Color color{l.color.r, l.color.g, l.color.b, Clamp01(kLightAlpha * l.intensity * l.color.a)};
  DrawList::AddQuad(item, screen, uv, ToSdlColor(color));
}

// The caller owns the returned texture, which is null when SDL cannot make the surface or the
// texture.
SDL_Texture* MakeGlowTexture(SDL_Renderer* renderer, int side) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  const float half = side / 2.0f;
  for (int y = 0; y < side; ++y) {
    // Rows are found through the pitch, in bytes, because a surface's rows may be longer than its
    // pixels need.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < side; ++x) {
      const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
      // The curve (1 - d^2)^2 reaches zero with no slope at the rim, so no edge shows. At half the
      // radius it is 0.75 * 0.75 = 0.5625, stored as alpha 143.
      const float falloff = d >= 1 ? 0 : (1 - d * d) * (1 - d * d);
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(std::lround(falloff * 255)));
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

}  // namespace sv
