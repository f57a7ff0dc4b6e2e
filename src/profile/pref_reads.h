#pragma once
// Reads from the preference store that say what they found: a key that holds another type (or a
// float that is not a finite number), or a value outside the range the game can use, is logged
// with its stored value and gives the fallback, the same as a missing key.
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/pref_store.h"
#include "profile/pref_range.h"

namespace sv {

int32_t ReadIntPref(const PrefStore& store, Log& log, const std::string& key, int32_t fallback,
                    IntRange range = {});
float ReadFloatPref(const PrefStore& store, Log& log, const std::string& key, float fallback,
                    FloatRange range = {});
std::string ReadStringPref(const PrefStore& store, Log& log, const std::string& key,
                           const std::string& fallback);

}  // namespace sv
