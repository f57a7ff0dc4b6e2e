/*
 * Answers typed reads from an in-memory map of variants. The getters share Find, which gives
 * nullptr both for a missing key and for a value of another type, so either case ends in the
 * caller's fallback and nothing is converted between types.
 */
#include <charconv>

#include "platform/pref_store.h"

namespace sv {

namespace {

// The value under `key` when it holds a T, else nullptr.
template <class T>
const T* Find(const std::map<std::string, MemoryPrefStore::Value>& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

std::string FormatPrefFloat(float value) {
  char text[32];
  // to_chars writes the shortest text that reads back as the same float, such as 0.1, and adds no
  // terminator, so the string is built up to result.ptr. The buffer is larger than the longest
  // such text.
  auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

int32_t MemoryPrefStore::GetInt(const std::string& key, int32_t fallback) const {
  const int32_t* value = Find<int32_t>(values_, key);
  return value ? *value : fallback;
}

float MemoryPrefStore::GetFloat(const std::string& key, float fallback) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : fallback;
}

std::string MemoryPrefStore::GetString(const std::string& key, const std::string& fallback) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : fallback;
}

std::string MemoryPrefStore::Describe(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "<missing>";
  struct Printer {
    std::string operator()(int32_t value) const { return std::to_string(value); }
    std::string operator()(float value) const { return FormatPrefFloat(value); }
    std::string operator()(const std::string& value) const { return value; }
  };
  return std::visit(Printer{}, it->second);
}

}  // namespace sv
