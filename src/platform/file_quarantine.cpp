/*
 * Renames a damaged file, along with the siblings named after it plus a suffix, to an unused name
 * that holds the UTC time. The name is chosen before anything moves and is checked with each
 * suffix too, so the group keeps matching names.
 */
#include "platform/file_quarantine.h"

#include <ctime>

namespace sv {

namespace fs = std::filesystem;

namespace {

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

bool NameTaken(const std::string& name, const std::vector<std::string>& suffixes) {
  std::error_code error;
  if (fs::exists(name, error)) return true;
  for (const std::string& suffix : suffixes) {
    if (fs::exists(name + suffix, error)) return true;
  }
  return false;
}

std::string FreeAsideName(const fs::path& file, const std::vector<std::string>& suffixes) {
  std::string base = file.string() + ".damaged-" + UtcStamp();
  std::string name = base;
  // The stamp counts whole seconds, so a second move within the same one gets "-2", the next "-3".
  for (int n = 2; NameTaken(name, suffixes); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

std::optional<fs::path> MoveDamagedFileAside(const fs::path& file,
                                             const std::vector<std::string>& siblingSuffixes,
                                             std::string& error) {
  std::string aside = FreeAsideName(file, siblingSuffixes);
  std::error_code code;
  fs::rename(file, aside, code);
  for (const std::string& suffix : siblingSuffixes) {
    fs::path sibling = file.string() + suffix;
    // `code` keeps the first error, which skips the remaining moves; a sibling that doesn't exist
    // is passed over.
    if (!code && fs::exists(sibling, code)) fs::rename(sibling, aside + suffix, code);
  }
  if (code) {
    error = code.message();
    return std::nullopt;
  }
  return aside;
}

}  // namespace sv
