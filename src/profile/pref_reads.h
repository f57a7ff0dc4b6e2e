#pragma once
// Reads from the preference store that say what they found: a key that holds another type (or a
// float that is not a finite number) is logged with its stored value and gives the fallback,
// the same as a missing key.
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/pref_store.h"

namespace sv {

int32_t ReadIntPref(const PrefStore& store, Log& log, const std::string& key, int32_t fallback);
float ReadFloatPref(const PrefStore& store, Log& log, const std::string& key, float fallback);
std::string ReadStringPref(const PrefStore& store, Log& log, const std::string& key,
                           const std::string& fallback);

}  // namespace sv
