/*
 * Gives the object a private copy of its renderer's material once, then applies up to three random
 * picks to that copy. The scene's flags turn the picks on separately, and the engine's shared
 * random source makes them.
 */
#include "effects/random_look.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/rendering.h"

namespace sv {

void LookMaterial::Inspect(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("texture", texture);
}

// Returns the address of the renderer's material slot, so the caller can swap the pointer itself.
// A sprite renderer wins over a mesh renderer, whose first material is the one used.
MaterialPtr* RandomLook::RendererMaterial() {
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) return &sprite->material;
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>(); mesh && !mesh->materials.empty())
    return &mesh->materials[0];
  return nullptr;
}

Task RandomLook::OnFirstActivation() {
  MaterialPtr* material = RendererMaterial();
  if (!material || !*material) co_return;
  *material = std::make_shared<Material>(**material);  // this object's own copy, as the others keep theirs
  Random& random = engine().random();
  auto pick = [&random](size_t count) { return static_cast<size_t>(random.Range(0, static_cast<int32_t>(count))); };
  // The material pick replaces the whole material, so it must precede the texture and colour
  // picks, which then override its parts.
  if (randommaterial && !materials.empty()) {
    const LookMaterial& m = materials[pick(materials.size())];
    *material = MakeMaterial(m.color, m.texture);
  }
  if (randomtexture && !textures.empty()) (*material)->texture = textures[pick(textures.size())].name;
  if (randomcolor) {
    if (!colors.empty())
      (*material)->color = colors[pick(colors.size())];
    else
      (*material)->color = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 1};
  }
}

void RandomLook::Inspect(FieldVisitor& v) {
  v.Field("randommaterial", randommaterial);
  v.Field("randomtexture", randomtexture);
  v.Field("randomcolor", randomcolor);
  v.Field("materials", materials);
  v.Field("textures", textures);
  v.Field("colors", colors);
}

}  // namespace sv
