#pragma once
// Typed reads and printable forms over a store's in-memory map of values, shared by the stores:
// a read of a missing key, or of a key holding another type, gives the fallback.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/pref_store.h"
#include "platform/secret_pref_keys.h"

namespace sv {

// The value under `key` when it holds a T, else nullptr.
template <class T, class Values>
const T* FindPref(const std::map<std::string, Values>& values, const std::string& key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

template <class T, class Values>
T ReadPref(const std::map<std::string, Values>& values, const std::string& key, const T& fallback) {
  const T* value = FindPref<T>(values, key);
  return value ? *value : fallback;
}

// The printed form of each kind a setter writes.
struct PrefPrinter {
  std::string operator()(int32_t value) const { return std::to_string(value); }
  std::string operator()(float value) const { return FormatPrefFloat(value); }
  std::string operator()(const std::string& value) const { return value; }
};

// Describe's text: "<missing>", kSecretShown for a secret key's value, or the value as `Printer`
// prints its kind.
template <class Printer, class Values>
std::string DescribePref(const std::map<std::string, Values>& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return "<missing>";
  return IsSecretPrefKey(key) ? kSecretShown : std::visit(Printer{}, it->second);
}

}  // namespace sv
