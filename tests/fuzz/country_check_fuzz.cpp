// The country-check answer, read by the functions the consent panel uses: consent is asked for
// exactly when the answer's second "|"-separated field is "1".
#include "ads/settings_response.h"
#include "fuzz_check.h"

using namespace sv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  const bool asks = CountryNeedsConsent(SplitFields(text));
  // The same decision taken another way: the text between the first and the second bar.
  bool expected = false;
  if (text.size() <= kMaxSettingsAnswer) {
    const size_t bar = text.find('|');
    if (bar != std::string::npos) {
      const size_t next = text.find('|', bar + 1);
      expected = text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1) == "1";
    }
  }
  FUZZ_CHECK(asks == expected);
  return 0;
}
