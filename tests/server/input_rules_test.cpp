/*
 * Pins down the input rules by trying values on both sides of their limits. The cleaning functions
 * return the cleaned string or nullopt and give a reason through `why`, while the Is... functions
 * just answer yes or no.
 */
#include "server/input_rules.h"

#include <gtest/gtest.h>

namespace sv::server {
namespace {

TEST(InputRules, NamesAreTrimmedAndChecked) {
  struct Row {
    std::string raw;
    std::optional<std::string> clean;
  };
  // The limit of 20 counts characters, not bytes: the row of two-byte characters passes with 38
  // bytes. Trimming comes before counting, so 20 letters with two spaces at either end pass as
  // well.
  const Row rows[] = {
      {"Ann", "Ann"},
      {"  Ann Lee  ", "Ann Lee"},
      {"O'Brien", "O'Brien"},
      {"Zoë ☆ 星", "Zoë ☆ 星"},
      {std::string(20, 'a'), std::string(20, 'a')},
      {"  " + std::string(20, 'a') + "  ", std::string(20, 'a')},
      {std::string(20, 'a') + "b", std::nullopt},  // 21 characters
      {"ééééééééééééééééééé", "ééééééééééééééééééé"},  // 19 two-byte characters
      {"", std::nullopt},
      {"    ", std::nullopt},
      {"<b>Ann</b>", std::nullopt},
      {"Ann&Bob", std::nullopt},
      {"say \"hi\"", std::nullopt},
      {"a|b", std::nullopt},
      {"tab\there", std::nullopt},
      {"line\nbreak", std::nullopt},
      {std::string("nul\0x", 5), std::nullopt},
      {"del\x7f", std::nullopt},
      {"c1\xc2\x85", std::nullopt},              // U+0085, a C1 control
      {"rtl\xe2\x80\xae", std::nullopt},         // U+202E, a direction override
      {"zw\xe2\x80\x8b", std::nullopt},          // U+200B, zero width
      {"bad\xff", std::nullopt},                 // not UTF-8
      {"cut\xe2\x98", std::nullopt},             // a character cut short
      {"long\xc0\xaf", std::nullopt},            // an overlong '/'
      {"sur\xed\xa0\x80", std::nullopt},         // a surrogate
      {std::string(5000, 'a'), std::nullopt},
  };
  for (const Row& row : rows) {
    // Declared inside the loop so that a reason left by an earlier row cannot satisfy the check
    // for this one.
    std::string why;
    EXPECT_EQ(CleanName(row.raw, why), row.clean) << "name: " << row.raw;
    if (!row.clean) { EXPECT_FALSE(why.empty()) << row.raw; }
  }
}

TEST(InputRules, ShortTextMayBeEmptyUpToForty) {
  std::string why;
  // An optional holding an empty string differs from nullopt, so this proves that empty text is
  // accepted, not refused.
  EXPECT_EQ(CleanText("", why), "");
  EXPECT_EQ(CleanText(std::string(40, 't'), why), std::string(40, 't'));
  EXPECT_FALSE(CleanText(std::string(41, 't'), why));
  EXPECT_FALSE(CleanText("<script>", why));
}

TEST(InputRules, ScoresAndCodes) {
  EXPECT_TRUE(IsScore(0));
  EXPECT_TRUE(IsScore(2147483647));
  EXPECT_FALSE(IsScore(-1));
  EXPECT_FALSE(IsScore(2147483648));

  EXPECT_TRUE(IsPublicCode("5f3a9c0e7b2d4a61c8e09f17"));
  // One digit short, one digit too long, uppercase hex, and letters outside hex at the right
  // length are refused separately.
  for (const char* bad : {"", "5f3a9c0e7b2d4a61c8e09f1", "5f3a9c0e7b2d4a61c8e09f171", "5F3A9C0E7B2D4A61C8E09F17",
                          "5f7p3s9s4u5u2w93n5r63oad", "../../../../../etc/passwd"}) {
    EXPECT_FALSE(IsPublicCode(bad)) << bad;
  }
  EXPECT_TRUE(IsPrivateCode(std::string(32, 'a')));
  // 4 + 60 = 64 characters, the longest length accepted here; 31 and 65 below lie just outside the
  // range.
  EXPECT_TRUE(IsPrivateCode("Ab-_" + std::string(60, '9')));
  EXPECT_FALSE(IsPrivateCode(std::string(31, 'a')));
  EXPECT_FALSE(IsPrivateCode(std::string(65, 'a')));
  // The length is a valid 32, so it must be the space that gets this refused.
  EXPECT_FALSE(IsPrivateCode(std::string(31, 'a') + " "));

  EXPECT_TRUE(IsBundleId("com.starvault.slots"));
  EXPECT_FALSE(IsBundleId(""));
  EXPECT_FALSE(IsBundleId("com/starvault"));
  EXPECT_FALSE(IsBundleId(std::string(101, 'a')));
}

}  // namespace
}  // namespace sv::server
