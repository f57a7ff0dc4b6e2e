#include "profile/profile_parts.h"

#include <algorithm>

#include "platform/engine.h"

namespace sv {

void AddProfilePart(Engine& engine, const std::string& name, ProfileParts::Attach attach) {
  auto& parts = engine.process().Get<ProfileParts>().parts;
  auto same = std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part.first == name; });
  if (same != parts.end()) same->second = std::move(attach);
  else parts.emplace_back(name, std::move(attach));
}

void AttachProfileParts(Engine& engine, GameObject& profileObject) {
  // A copy: an attach step may add parts for later profiles without disturbing this loop.
  const auto parts = engine.process().Get<ProfileParts>().parts;
  for (const auto& [name, attach] : parts) attach(profileObject);
}

}  // namespace sv
