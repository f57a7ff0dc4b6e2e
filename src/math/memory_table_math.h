#pragma once
// The memory table's prize. Cards stay face up once turned and the player turns them blind, so
// the game ends on the first picture of a random deal order to reach three cards. Every picture
// is on the same number of cards, so each is equally likely to be that picture and the expected
// prize is the mean of the pictures' values. The prize is in coins and does not depend on the bet.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sv {

struct MemoryTableMath {
  size_t pictures = 0;          // pictures listed on the table
  std::vector<int32_t> values;  // coins per picture, in picture order (a missing value is 0)
};

struct MemoryTableLoad {
  std::optional<MemoryTableMath> table;
  std::string error;  // set when table is empty
};

std::filesystem::path MemorySceneFile(const std::filesystem::path& dataDir);

// Reads the table from the scene file: the dealer component's "cards" and "value".
MemoryTableLoad LoadMemoryTable(const std::filesystem::path& sceneFile);

// Expected coins of one game, over the pictures the table deals (at most the table's capacity).
double MemoryExpectedPayout(const MemoryTableMath& table);

}  // namespace sv
