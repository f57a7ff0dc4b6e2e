/*
 * Checks the mean prize of the memory table against hand-worked tables, against games dealt from
 * the real deck, and checks the loader's error messages. The simulated games load the shipped
 * scene, shuffle its deck from a fixed seed and compare the average win with the formula. The
 * error cases write broken scenes to a temporary folder and compare the whole message, file path
 * included.
 */
#include "math/memory_table_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "math/machine_loader.h"
#include "minigames/memory/memory_deck.h"

namespace sv {
namespace {

// The figure is the mean value over the pictures dealt, with a missing value counted as zero: four
// pictures with values 100 and 300 give (100 + 300 + 0 + 0) / 4 = 100.
TEST(MemoryTableMathTest, ExpectedPrizeOfATable) {
  struct Case {
    const char* name;
    MemoryTableMath table;
    double expected;
  };
  const Case cases[] = {
      {"values for every picture", {3, {100, 200, 600}}, 300},
      {"a picture without a value is worth nothing", {4, {100, 300}}, 100},
      {"values past the pictures are never dealt", {2, {10, 30, 1000}}, 20},
      {"the table deals at most nine pictures", {12, {9, 9, 9, 9, 9, 9, 9, 9, 9, 900, 900, 900}}, 9},
      {"an empty table pays nothing", {0, {500}}, 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(MemoryExpectedPayout(c.table), c.expected) << c.name;
}

// Deals the real deck many times and turns the cards in deal order (the player turns them blind):
// the mean prize of the first picture to reach three is the computed figure.
TEST(MemoryTableMathTest, AgreesWithDealtTables) {
  const MemoryTableLoad load = LoadMemoryTable(MemorySceneFile(DefaultDataDir()));
  ASSERT_TRUE(load.table) << load.error;
  const MemoryTableMath& table = *load.table;
  ASSERT_GT(table.pictures, 1u);
  std::vector<Texture> pictures(table.pictures);
  Random random(7);
  constexpr int kGames = 20000;
  double sum = 0, square = 0;
  for (int game = 0; game < kGames; ++game) {
    const std::vector<MemoryDeckCard> deck = Reshuffled(DeckOf(pictures, table.values), random);
    std::vector<size_t> seen(table.pictures, 0);
    // The shuffle alone decides the winner, so a game ends at the first picture whose count
    // reaches kCardsPerPicture, and adds one prize to the sums.
    for (const MemoryDeckCard& card : deck)
      if (++seen[static_cast<size_t>(card.number)] == kCardsPerPicture) {
        sum += card.cardValue;
        square += static_cast<double>(card.cardValue) * card.cardValue;
        break;
      }
  }
  const double mean = sum / kGames;
  const double sd = std::sqrt(square / kGames - mean * mean);
  // The tolerance is four standard errors of the sample mean, taken from the games' own spread.
  EXPECT_NEAR(mean, MemoryExpectedPayout(table), 4 * sd / std::sqrt(kGames));
}

TEST(MemoryTableMathTest, UnreadableScenesAreReported) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "starvault_memory_table_math_test";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"{not json", ": not JSON"},
      {R"({"objects": [{"components": [{"type": "Logic"}]}]})", ": no Shuffle component"},
      {R"({"objects": [{"components": [{"type": "Shuffle", "cards": ["a"], "value": [1.5]}]}]})",
       ": value: every entry must be a whole number"},
  };
  const std::filesystem::path file = dir / "scene.json";
  for (const Case& c : cases) {
    // The temporary stream truncates the previous case's text and closes at the end of this
    // statement, so the loader reads the complete new scene.
    std::ofstream(file) << c.text;
    const MemoryTableLoad load = LoadMemoryTable(file);
    EXPECT_FALSE(load.table) << c.text;
    EXPECT_EQ(load.error, file.string() + c.problem);
  }
  EXPECT_EQ(LoadMemoryTable(dir / "missing.json").error, (dir / "missing.json").string() + ": cannot be read");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sv
