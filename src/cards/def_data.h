#pragma once
// Process-wide names the card games share.

namespace sv {

struct DefData {
  static constexpr const char* mainScene = "Reelhaven";  // the main slot scene
};

}  // namespace sv
