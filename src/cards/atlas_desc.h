#pragma once
// AtlasDesc: the description from which a card atlas is packed (which picture becomes which
// shape, onto which texture, with what padding).
#include <optional>
#include <string>
#include <vector>

#include "cards/card_atlas.h"
#include "platform/ref.h"

namespace sv {

class AtlasDesc final : public Component {
  SV_COMPONENT(AtlasDesc)
 public:
  struct Item {
    std::string AtlasShape;  // the Id the packed shape receives
    std::string Image;       // art name of the source picture
    float BorderPixels = 0;
  };

  Ref<CardAtlas> Atlas;   // the atlas to be filled
  std::string Target;     // art name of the texture that receives the pictures
  int32_t Padding = 0;
  std::vector<Item> List;

  // Why the description cannot be used, or nullopt when it can.
  std::optional<std::string> Validate() const;
};

}  // namespace sv
