/*
 * Answers typed preference reads from values held in memory, with one shared lookup for the three
 * types, and turns floats into text.
 */
#include <charconv>

#include "platform/pref_lookup.h"
#include "platform/pref_store.h"

namespace sv {

std::string FormatPrefFloat(float value) {
  char text[32];
  // Gives the shortest text that reads back as the same float in any locale: 0.1f becomes "0.1".
  auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating null, so result.ptr marks the end.
  return std::string(text, result.ptr);
}

int32_t MemoryPrefStore::GetInt(const std::string& key, int32_t fallback) const {
  return ReadPref(values_, key, fallback);
}

float MemoryPrefStore::GetFloat(const std::string& key, float fallback) const {
  return ReadPref(values_, key, fallback);
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) const {
  return ReadPref(values_, key, fallback);
}

std::string MemoryPrefStore::Describe(const std::string& key) const {
  return DescribePref<PrefPrinter>(values_, key);
}

}  // namespace sv
