#pragma once
// RandomLook: when first active, gives the renderer on its object a random material, main texture
// and colour from the scene's lists (a random opaque colour when the colour list is empty).
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"

namespace sv {

// A material of the list: its colour and main texture.
struct LookMaterial {
  Color color;
  std::string texture;
  void Inspect(FieldVisitor& v);
};

class RandomLook final : public Component {
  SV_COMPONENT(RandomLook)
 public:
  bool randommaterial = false, randomtexture = false, randomcolor = false;
  std::vector<LookMaterial> materials;
  std::vector<Texture> textures;
  std::vector<Color> colors;

  Task OnFirstActivation() override;
  void Inspect(FieldVisitor& v) override;

 private:
  MaterialPtr* RendererMaterial();
};

}  // namespace sv
