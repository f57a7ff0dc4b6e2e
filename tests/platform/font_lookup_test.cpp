/*
 * Looks up fonts by family and weight among those installed on the machine, so the DejaVu Sans
 * files must be present for these tests to pass.
 */
#include "platform/font_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sv {
namespace {

TEST(FontLookupTest, FindsTheFilesOfAnInstalledFamilyByName) {
  const struct {
    const char* family;
    bool bold;
    const char* file;
  } cases[] = {
      {kGameFontFamily, false, "DejaVuSans.ttf"},
      {kGameFontFamily, true, "DejaVuSans-Bold.ttf"},
      {"dejavu sans", false, "DejaVuSans.ttf"},
  };
  for (const auto& c : cases) {
    const FontFile found = FindFontFile(c.family, c.bold);
    EXPECT_EQ(std::filesystem::path(found.path).filename(), c.file) << c.family << (c.bold ? " bold" : "");
    EXPECT_TRUE(std::filesystem::is_regular_file(found.path)) << found.path;
    EXPECT_EQ(found.problem, "");
  }
}

TEST(FontLookupTest, AFamilyOnlySubstitutedIsMissingAndNamed) {
  // Font systems tend to offer a substitute for an unknown family; here that counts as missing,
  // with an empty path and a problem naming family and weight.
  const FontFile found = FindFontFile("Starvault Missing Sans", true);
  EXPECT_EQ(found.path, "");
  EXPECT_EQ(found.problem, "no installed font is of the font family \"Starvault Missing Sans\" (bold)");
}

}  // namespace
}  // namespace sv
