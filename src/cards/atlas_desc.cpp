/*
 * Reports the first thing missing from an atlas description, the atlas before the list.
 */
#include "cards/atlas_desc.h"

namespace sv {

std::optional<std::string> AtlasDesc::Validate() const {
  if (!Atlas) return "Atlas property is not set.";
  if (List.empty()) return "List of shapes is empty.";
  return std::nullopt;
}

}  // namespace sv
