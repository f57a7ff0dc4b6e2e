/*
 * Reads the two font files whole into memory, display face first to match the field order of
 * PageFonts.
 */
#include "server/board_page_assets.h"

#include <fstream>
#include <sstream>

namespace sv::server {
namespace {

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // An unreadable file gives an empty string, not an error.
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

PageFonts LoadPageFonts(const std::filesystem::path& folder) {
  return {ReadWhole(folder / "DejaVuSans-Bold.ttf"), ReadWhole(folder / "DejaVuSans.ttf")};
}

}  // namespace sv::server
