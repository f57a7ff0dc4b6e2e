#pragma once
// What a file of a game folder may include. Game folders are every folder of src/ except the
// engine layer (platform/), the front end (app/) and the backend server (server/). They may
// include the C and C++ standard headers, the system's POSIX headers listed below, the JSON and
// formatting libraries, and the project's own headers outside app/ and server/; every other
// library header (SDL, ImGui, Box2D, Bullet, SQLite, curl, httplib, hiredis, ...) belongs in an
// adapter. Some of those headers sit on the system include path, so only this check keeps them out.
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sv::test {

inline constexpr std::array<std::string_view, 3> kNonGameFolders{"platform", "app", "server"};
inline constexpr std::array<std::string_view, 2> kForbiddenProjectFolders{"app", "server"};
inline constexpr std::array<std::string_view, 2> kAllowedLibraryFolders{"nlohmann/", "fmt/"};
// C headers by their C names, and the POSIX headers the game folders use.
inline constexpr std::array<std::string_view, 16> kAllowedDotHeaders{
    "assert.h", "ctype.h", "errno.h",  "float.h",  "inttypes.h", "limits.h", "math.h",  "stdarg.h",
    "stddef.h", "stdint.h", "stdio.h", "stdlib.h", "string.h",   "time.h",   "wchar.h", "unistd.h"};

template <typename List>
bool Contains(const List& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

inline bool IsGameFolder(std::string_view folder) { return !Contains(kNonGameFolders, folder); }

// The bracket ('<' or '"') and the name of the line's include directive, if it is one.
inline std::optional<std::pair<char, std::string>> IncludedName(std::string_view line) {
  constexpr std::string_view kBlank = " \t";
  size_t at = line.find_first_not_of(kBlank);
  if (at == std::string_view::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(kBlank, at + 1);
  if (at == std::string_view::npos || line.substr(at, 7) != "include") return std::nullopt;
  at = line.find_first_not_of(kBlank, at + 7);
  if (at == std::string_view::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
  const size_t end = line.find(line[at] == '<' ? '>' : '"', at + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return std::pair{line[at], std::string(line.substr(at + 1, end - at - 1))};
}

// Why the line's include is not allowed in a game folder, or nothing when it is allowed (or the
// line is no include). `srcRoot` is the project's src/ folder.
inline std::optional<std::string> ForbiddenInclude(std::string_view line, const std::filesystem::path& srcRoot) {
  const auto included = IncludedName(line);
  if (!included) return std::nullopt;
  const std::string& name = included->second;
  if (included->first == '<') {
    const bool standard = name.find_first_of("./") == std::string::npos;
    const bool allowedLibrary = std::any_of(kAllowedLibraryFolders.begin(), kAllowedLibraryFolders.end(),
                                            [&](std::string_view folder) { return name.starts_with(folder); });
    if (standard || allowedLibrary || Contains(kAllowedDotHeaders, name)) return std::nullopt;
    return "library header <" + name + "> (only the platform's adapters and app/ include it)";
  }
  const std::string folder = name.substr(0, name.find('/'));
  if (Contains(kForbiddenProjectFolders, folder)) return "\"" + name + "\" is in " + folder + "/, which no game folder includes";
  if (!std::filesystem::is_regular_file(srcRoot / name)) return "\"" + name + "\" is not a header of src/";
  return std::nullopt;
}

}  // namespace sv::test
