/*
 * Looks up pictures and sounds by name and turns a miss into a value instead of an error: an empty
 * sprite or texture, or a clip of default length.
 */
#include "platform/assets.h"

namespace sv {

Sprite SpriteCatalog::Get(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? Sprite{} : it->second;
}

std::vector<Sprite> SpriteCatalog::Folder(const std::string& folder) const {
  const std::string prefix = folder + "/";
  std::vector<Sprite> out;
  // The map is sorted, so a folder's sprites lie together from lower_bound on. The slash in the
  // prefix keeps "Skins/Dotted/a" out of "Skins/Dot".
  for (auto it = sprites_.lower_bound(prefix); it != sprites_.end() && it->first.rfind(prefix, 0) == 0; ++it)
    out.push_back(it->second);
  return out;
}

Texture SpriteCatalog::GetTexture(const std::string& name) const {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) return {};
  return Texture{it->second.name, it->second.pixels};
}

AudioClip AudioCatalog::Get(const std::string& name) const {
  auto it = lengths_.find(name);
  // The unknown name is kept, so valid() does not reveal the miss; Has does.
  if (it == lengths_.end()) return AudioClip{name, 0.5f};
  return AudioClip{name, it->second};
}

}  // namespace sv
