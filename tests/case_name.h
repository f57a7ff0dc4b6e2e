#pragma once
// Test names for tables of cases: a case's description made into a gtest name ("down and up over
// it" -> "DownAndUpOverIt"), the same on every build.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace sv::test {

inline std::string CaseName(const std::string& description) {
  std::string out;
  bool upper = true;
  for (const char ch : description) {
    const auto c = static_cast<unsigned char>(ch);
    if (!std::isalnum(c)) {
      upper = true;
      continue;
    }
    out += upper ? static_cast<char>(std::toupper(c)) : ch;
    upper = false;
  }
  return out.empty() ? "Unnamed" : out;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for cases with a `name` description.
struct NameOfCase {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return CaseName(info.param.name);
  }
};

}  // namespace sv::test
