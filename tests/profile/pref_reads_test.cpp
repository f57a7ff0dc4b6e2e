/*
 * Reads one key as an int, a float and a string through the pref readers and checks both the value
 * and the warning. A value of another type isn't converted: the caller's fallback comes back and
 * one line is logged. A missing key gives the fallback silently. NaN and infinity count as wrong
 * even for a float read.
 */
#include "profile/pref_reads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace sv {
namespace {

using Value = MemoryPrefStore::Value;

// One stored value with what each of the three reads should return, and whether that read should
// log a warning.
struct Case {
  const char* name;
  std::optional<Value> stored;  // nullopt: the key is missing
  int32_t asInt;
  float asFloat;
  std::string asString;
  bool intWarns, floatWarns, stringWarns;
};

TEST(PrefReadsTest, EachReadGivesTheStoredValueOrItsFallbackAndSaysWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"missing", std::nullopt, 7, 7.5f, "fb", false, false, false},
      {"int", Value{int32_t{1}}, 1, 7.5f, "fb", false, true, true},
      {"int equal to the other fallback", Value{int32_t{0}}, 0, 7.5f, "fb", false, true, true},
      {"float", Value{2.5f}, 7, 2.5f, "fb", true, false, true},
      {"float zero", Value{0.0f}, 7, 0.0f, "fb", true, false, true},
      {"string", Value{std::string("12")}, 7, 7.5f, "12", true, true, false},
      {"empty string", Value{std::string()}, 7, 7.5f, "", true, true, false},
      {"NaN", Value{nan}, 7, 7.5f, "fb", true, true, true},
      {"infinity", Value{inf}, 7, 7.5f, "fb", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each row, so the missing case really has no key left from the row before.
    MemoryPrefStore store;
    if (c.stored) store.raw()["k"] = *c.stored;
    Log log;
    log.SetEcho(false);
    EXPECT_EQ(ReadIntPref(store, log, "k", 7), c.asInt);
    // TakeRecent also empties the log, so each count covers just the read above it.
    EXPECT_EQ(log.TakeRecent().size(), c.intWarns ? 1u : 0u);
    EXPECT_EQ(ReadFloatPref(store, log, "k", 7.5f), c.asFloat);
    EXPECT_EQ(log.TakeRecent().size(), c.floatWarns ? 1u : 0u);
    EXPECT_EQ(ReadStringPref(store, log, "k", "fb"), c.asString);
    EXPECT_EQ(log.TakeRecent().size(), c.stringWarns ? 1u : 0u);
  }
}

TEST(PrefReadsTest, TheWarningNamesTheKeyWhatItHoldsAndTheFallback) {
  MemoryPrefStore store;
  store.SetString("Coins", "lots");
  Log log;
  log.SetEcho(false);
  EXPECT_EQ(ReadFloatPref(store, log, "Coins", 500), 500);
  // The whole line is compared, so a change to the wording of the warning has to be made here as
  // well.
  EXPECT_EQ(log.TakeRecent(), std::vector<std::string>{"Pref Coins holds lots, not a float; using 500"});
}

}  // namespace
}  // namespace sv
