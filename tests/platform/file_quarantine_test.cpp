/*
 * Checks how a damaged file and its companion files are moved out of the way under a new
 * timestamped name. The tests write small files, call MoveDamagedFileAside and read the results
 * back by content. A folder made for each test and removed after it keeps them independent of one
 * another.
 */
#include "platform/file_quarantine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace sv {
namespace {

namespace fs = std::filesystem;

class FileQuarantineTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "starvault-quarantine-XXXXXX").string();
    // mkdtemp replaces the X characters in the string it is given, so it needs a writable buffer,
    // and folder_ is set from the changed text afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::string Read(const fs::path& file) {
    // A file that cannot be opened reads as no bytes, so comparing with known content also proves
    // that it exists.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
};

TEST_F(FileQuarantineTest, MovesFileAndExistingSiblingsUnderOneTimestampedName) {
  fs::path file = folder_ / "prefs.db";
  Write(file, "main bytes");
  Write(file.string() + "-wal", "wal bytes");
  std::string error;
  auto aside = MoveDamagedFileAside(file, {"-wal", "-shm"}, error);
  ASSERT_TRUE(aside.has_value()) << error;
  // The stamp goes down to the second: eight digits for the date, T, six for the time and Z.
  EXPECT_TRUE(std::regex_match(aside->filename().string(), std::regex(R"(prefs\.db\.damaged-\d{8}T\d{6}Z)")))
      << *aside;
  EXPECT_EQ(Read(*aside), "main bytes");
  EXPECT_EQ(Read(aside->string() + "-wal"), "wal bytes");
  EXPECT_FALSE(fs::exists(aside->string() + "-shm")) << "a sibling that was not there is not made up";
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));
}

TEST_F(FileQuarantineTest, RepeatedDamageKeepsEveryCopy) {
  fs::path file = folder_ / "prefs.db";
  std::vector<fs::path> asides;
  // The rounds can fall within one second, so the timestamp alone cannot keep the names apart.
  // Contents are read after the last move, when an overwritten copy would show.
  for (int i = 0; i < 3; ++i) {
    Write(file, "copy " + std::to_string(i));
    std::string error;
    auto aside = MoveDamagedFileAside(file, {"-wal"}, error);
    ASSERT_TRUE(aside.has_value()) << error;
    asides.push_back(*aside);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Read(asides[i]), "copy " + std::to_string(i)) << asides[i];
}

TEST_F(FileQuarantineTest, MissingFileReportsAnError) {
  std::string error;
  EXPECT_FALSE(MoveDamagedFileAside(folder_ / "absent.db", {"-wal"}, error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace sv
