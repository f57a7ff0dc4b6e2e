// The remote ad settings answer, read by the functions the advertising manager applies it with:
// the fields, the four network numbers, the disabled networks after "net" and the key fields.
#include <algorithm>

#include "ads/settings_response.h"
#include "fuzz_check.h"

using namespace sv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const auto fields = SplitFields(text);
  if (!fields) {
    FUZZ_CHECK(text.size() > kMaxSettingsAnswer || text.find('|') == std::string::npos);
    return 0;
  }
  FUZZ_CHECK(static_cast<size_t>(std::count(text.begin(), text.end(), '|')) + 1 == fields->size());

  const SourceNumbers numbers = ParseSourceNumbers(*fields);
  FUZZ_CHECK(numbers.parsed >= 0 && numbers.parsed <= 4);
  FUZZ_CHECK(static_cast<size_t>(numbers.parsed) < fields->size());
  for (int i = 0; i < numbers.parsed; ++i)
    FUZZ_CHECK(ParseDecimal((*fields)[static_cast<size_t>(i) + 1]) == numbers.numbers[static_cast<size_t>(i)]);

  const DisabledNetworks disabled = FindDisabledNetworks(*fields);
  FUZZ_CHECK(disabled.position >= -1 && disabled.position < static_cast<int32_t>(fields->size()));
  if (disabled.position >= 0) FUZZ_CHECK((*fields)[static_cast<size_t>(disabled.position)] == "net");
  FUZZ_CHECK(static_cast<int64_t>(disabled.names.size()) <= std::max<int64_t>(0, disabled.count));
  FUZZ_CHECK(disabled.names.size() <= fields->size());

  const KeyFields keys = FindKeyFields(*fields);
  // Every key taken is a field of the answer, so it is no longer than the answer.
  for (const auto* key : {&keys.keyFromServer, &keys.admobAppId, &keys.admobBanner, &keys.admobInterstitial})
    if (*key) FUZZ_CHECK((*key)->size() <= text.size() && (*key)->find('|') == std::string::npos);
  return 0;
}
