#pragma once
// Art and sound references. The game holds them by name; the window front end turns names into
// textures and sounds. Sizes and lengths come from the data catalogues so headless runs know them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace sv {

class FieldVisitor;

// A picture from the art catalogue: its size in world units and its pivot (0..1 of the picture).
struct Sprite {
  std::string name;
  Vec2 size;           // world units (twice the picture's half-extents)
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pixels;         // natural pixel size, for screen-space use
  bool valid() const { return !name.empty(); }
  friend bool operator==(const Sprite& a, const Sprite& b) { return a.name == b.name; }
};

// A picture used in screen space (GUI boxes, buttons, popups).
struct Texture {
  std::string name;
  Vec2 pixels;
  bool valid() const { return !name.empty(); }
  friend bool operator==(const Texture& a, const Texture& b) { return a.name == b.name; }
};

// A sound from the sound catalogue.
struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  bool valid() const { return !name.empty(); }
  friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.name == b.name; }
};

// Surface settings shared by the renderers that hold the same material.
struct Material {
  std::string name;
  Color color;
  std::string texture;  // art name of the main texture, "" for none
  bool lit = false;     // meshes: shaded by the scene's directional lights, back faces left out
  std::string shader = "unlit";  // how the surface is lit; materials are reused only when it matches
  bool cullBackFaces = false;   // triangles seen from behind (wound the other way) are not drawn
  void Inspect(FieldVisitor& v);
};
using MaterialPtr = std::shared_ptr<Material>;
inline MaterialPtr MakeMaterial(Color color = {}, std::string texture = "") {
  return std::make_shared<Material>(Material{"", color, std::move(texture)});
}

// A texture made when the game starts by drawing several pictures into rectangles of one image
// (the card atlas). Rectangles are pixels from the top-left corner.
struct PackedTexture {
  struct Piece {
    std::string id;   // the name the piece is known by (a card shape's Id)
    std::string art;  // the picture drawn into the rectangle
    Rect pixels;      // where it is drawn
    float inset = 0;  // pixels of the picture's rim left out of the piece's rectangle
  };
  std::string name;
  Vec2 pixels;  // size of the whole texture
  std::vector<Piece> pieces;
};

// Name -> sprite, loaded from data/art/sprites.json.
class SpriteCatalog {
 public:
  void AddPacked(PackedTexture texture) { packed_[texture.name] = std::move(texture); }
  // The packed texture of that name, or nullptr.
  const PackedTexture* Packed(const std::string& name) const {
    auto it = packed_.find(name);
    return it == packed_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, PackedTexture>& packed() const { return packed_; }
  void Add(Sprite sprite) { sprites_[sprite.name] = std::move(sprite); }
  // The named sprite, or an invalid sprite when unknown.
  Sprite Get(const std::string& name) const;
  Texture GetTexture(const std::string& name) const;
  bool Has(const std::string& name) const { return sprites_.count(name) != 0; }
  const std::map<std::string, Sprite>& all() const { return sprites_; }
  // The sprites of a folder: those named "FOLDER/...", in name order.
  std::vector<Sprite> Folder(const std::string& folder) const;

 private:
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, PackedTexture> packed_;
};

// Name -> sound length, filled by whoever synthesises or loads the sounds.
class AudioCatalog {
 public:
  void Add(const std::string& name, float length) { lengths_[name] = length; }
  AudioClip Get(const std::string& name) const;
  bool Has(const std::string& name) const { return lengths_.count(name) != 0; }

 private:
  std::map<std::string, float> lengths_;
};

}  // namespace sv
