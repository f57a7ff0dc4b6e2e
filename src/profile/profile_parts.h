#pragma once
// Components that other folders attach to the profile's object while the profile is created (the
// ad manager does so from ads/). The profile knows none of their types: it runs what was added,
// in the order it was added, at the point of its creation where the parts belong. The list is a
// process-wide record of the engine, so it survives scene loads and every engine starts empty.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sv {

class Engine;
class GameObject;

struct ProfileParts {
  using Attach = std::function<void(GameObject& profileObject)>;
  std::vector<std::pair<std::string, Attach>> parts;  // name, attach; one entry per name
};

// Adds the part `name` to every profile this engine creates from now on; adding a name again
// replaces its attach step and keeps its place.
void AddProfilePart(Engine& engine, const std::string& name, ProfileParts::Attach attach);

// Attaches every added part to the profile's object (the profile's creation calls it).
void AttachProfileParts(Engine& engine, GameObject& profileObject);

}  // namespace sv
