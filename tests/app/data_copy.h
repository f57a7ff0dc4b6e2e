#pragma once
// A copy of the shipped data folder in a temporary folder of this process, for tests that damage
// one file of it and check the whole folder.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace sv::test {

struct DataCopy {
  std::filesystem::path root;
  DataCopy() {
    root = std::filesystem::temp_directory_path() / ("starvault-check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::copy(STARVAULT_DATA_DIR, root, std::filesystem::copy_options::recursive);
  }
  ~DataCopy() { std::filesystem::remove_all(root); }
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;

  nlohmann::json Read(const std::string& file) const {
    nlohmann::json j;
    std::ifstream(root / file) >> j;
    return j;
  }
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& edit) const {
    nlohmann::json j = Read(file);
    edit(j);
    Write(file, j.dump(2));
  }
  void Write(const std::string& file, const std::string& text) const { std::ofstream(root / file) << text; }
};

}  // namespace sv::test
