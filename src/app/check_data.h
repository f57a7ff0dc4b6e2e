#pragma once
// `starvault --check-data`: loads every data file (catalogues, machines, every scene of the scene
// list) and reports each problem with its file, key and value.
#include <filesystem>
#include <ostream>

namespace sv {

// Returns the number of problems found; each is printed as one line on `out`, after a line that
// names the data folder checked (its full path).
int CheckData(const std::filesystem::path& dataDir, std::ostream& out);

}  // namespace sv
