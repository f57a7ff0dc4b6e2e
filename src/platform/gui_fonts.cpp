#include "platform/gui_fonts.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/font_lookup.h"

namespace sv {
namespace {

// Sizes cover design text (13..24 px) at the design size and at twice or three times it; those
// above the constructor's `largest` are left out.
const std::vector<float> kRegularSizes = {13, 18, 26, 38, 56};
const std::vector<float> kBoldSizes = {18, 26, 38, 56};

// How far a loaded size is from the wanted one; scaling up looks worse than down.
float Distance(float loaded, float wanted) {
  const float ratio = std::log(loaded / wanted);
  return ratio >= 0 ? ratio : -ratio * 1.5f;
}

const std::vector<float>& SizesOf(bool bold) { return bold ? kBoldSizes : kRegularSizes; }

// The size of `sizes` that Nearest picks for `wanted`.
float NearestOf(const std::vector<float>& sizes, float wanted) {
  float best = sizes.front();
  for (const float size : sizes)
    if (Distance(size, wanted) < Distance(best, wanted)) best = size;
  return best;
}

std::vector<float> UpTo(const std::vector<float>& sizes, float largest) {
  std::vector<float> kept;
  for (const float size : sizes)
    if (size <= largest || kept.empty()) kept.push_back(size);
  return kept;
}

}  // namespace

GuiFonts::GuiFonts(ImFontAtlas& atlas, float largest) : largest_(largest) {
  Load(atlas, false, UpTo(kRegularSizes, largest));
  Load(atlas, true, UpTo(kBoldSizes, largest));
  if (fonts_.empty()) {
    ImFont* fallback = atlas.AddFontDefault();
    fonts_.push_back({fallback->FontSize, false, fallback});
  }
  // As tall as the glyphs need: the power-of-two height ImGui rounds up to left a third unused.
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  atlas.Build();
  // The glyphs are in the atlas now. ImGui keeps a copy of the font file per size added (it copies
  // data it does not own), about 0.7 MB each: none is needed again (a rebuild reads the files).
  atlas.ClearInputData();
}

namespace {

// The file's bytes in memory ImGui's allocator gave (so the atlas can free them), or null.
void* ReadFontFile(const char* path, int& size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.empty()) return nullptr;
  size = static_cast<int>(bytes.size());
  void* data = IM_ALLOC(bytes.size());
  std::memcpy(data, bytes.data(), bytes.size());
  return data;
}

}  // namespace

void GuiFonts::Load(ImFontAtlas& atlas, bool bold, const std::vector<float>& sizes) {
  const FontFile file = FindFontFile(kGameFontFamily, bold);
  if (file.path.empty()) {
    if (problem_.empty()) problem_ = file.problem + " (Debian package " + kGameFontPackage + ")";
    return;
  }
  // Every size of a face reads this one copy of its file; the atlas frees it with the first size
  // (and the copies it makes for the others when its input data is cleared).
  int bytes = 0;
  void* data = ReadFontFile(file.path.c_str(), bytes);
  if (!data) return;
  for (size_t i = 0; i < sizes.size(); ++i) {
    ImFontConfig config;
    config.OversampleH = 2;  // sub-pixel placement for scaled text, at half the cost of 3
    config.OversampleV = 1;
    config.FontDataOwnedByAtlas = i == 0;
    if (ImFont* font = atlas.AddFontFromMemoryTTF(data, bytes, sizes[i], &config)) {
      fonts_.push_back({sizes[i], bold, font});
      hasDejaVu_ = true;
    }
  }
}

ImFont* GuiFonts::Nearest(float pixelSize, bool bold) const {
  const float wanted = pixelSize > 1 ? pixelSize : 1;
  const Entry* best = nullptr;
  float bestDistance = 0;
  for (const Entry& entry : fonts_) {
    // A bold request falls back to the regular face only when no bold face was loaded.
    const bool faceMatches = entry.bold == bold;
    const float d = Distance(entry.size, wanted) + (faceMatches ? 0.0f : 100.0f);
    if (!best || d < bestDistance) {
      best = &entry;
      bestDistance = d;
    }
  }
  if (hasDejaVu_) {
    const float ideal = NearestOf(SizesOf(bold), wanted);
    if (ideal > largest_) largerWanted_ = std::max(largerWanted_, ideal);
  }
  return best->font;
}

}  // namespace sv
