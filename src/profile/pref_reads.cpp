/*
 * Reads a pref in a fixed order of checks: a missing key gives the fallback without a log line,
 * then the type is tested, then the value. The first check that fails logs through
 * ReportUnreadable and returns the fallback, so a value that comes back has passed them all. The
 * store is const here and keeps a bad value, which is logged again at the next read.
 */
#include "profile/pref_reads.h"

#include <cmath>

namespace sv {

namespace {

void ReportUnreadable(const PrefStore& store, Log& log, const std::string& key, const char* problem,
                      const std::string& fallback) {
  log.Warn("Pref " + key + " holds " + store.Describe(key) + ", " + problem + "; using " + fallback);
}

}  // namespace

// A typed read with two different fallbacks gives the same answer only when the key holds that type.
int32_t ReadIntPref(const PrefStore& store, Log& log, const std::string& key, int32_t fallback,
                    IntRange range) {
  if (!store.HasKey(key)) return fallback;
  const int32_t value = store.GetInt(key, 0);
  // A stored 7 answers 7 twice; a key of another type answers 0, then 1.
  if (value != store.GetInt(key, 1)) {
    ReportUnreadable(store, log, key, "not an int", std::to_string(fallback));
    return fallback;
  }
  if (value < range.min || value > range.max) {
    const std::string limits = "outside " + std::to_string(range.min) + ".." + std::to_string(range.max);
    ReportUnreadable(store, log, key, limits.c_str(), std::to_string(fallback));
    return fallback;
  }
  return value;
}

float ReadFloatPref(const PrefStore& store, Log& log, const std::string& key, float fallback,
                    FloatRange range) {
  if (!store.HasKey(key)) return fallback;
  const float value = store.GetFloat(key, 0.0f);
  const float other = store.GetFloat(key, 1.0f);
  // NaN differs even from itself, so without the isnan pair a stored NaN would be reported as a
  // wrong type instead of reaching the finite check below.
  if (value != other && !(std::isnan(value) && std::isnan(other))) {
    ReportUnreadable(store, log, key, "not a float", FormatPrefFloat(fallback));
    return fallback;
  }
  if (!std::isfinite(value)) {
    ReportUnreadable(store, log, key, "not a finite number", FormatPrefFloat(fallback));
    return fallback;
  }
  // Needs the finite check above: NaN compares false with both ends and would pass as in range.
  if (value < range.min || value > range.max) {
    const std::string limits = "outside " + FormatPrefFloat(range.min) + ".." + FormatPrefFloat(range.max);
    ReportUnreadable(store, log, key, limits.c_str(), FormatPrefFloat(fallback));
    return fallback;
  }
  // 2.5 truncates to 2 and is refused; -3.0 stays equal and passes.
  if (range.whole && std::trunc(value) != value) {
    ReportUnreadable(store, log, key, "not a whole number", FormatPrefFloat(fallback));
    return fallback;
  }
  return value;
}

std::string ReadStringPref(const PrefStore& store, Log& log, const std::string& key,
                           const std::string& fallback) {
  if (!store.HasKey(key)) return fallback;
  const std::string value = store.GetString(key, "");
  if (value != store.GetString(key, "?")) {
    ReportUnreadable(store, log, key, "not a string", "\"" + fallback + "\"");
    return fallback;
  }
  return value;
}

}  // namespace sv
