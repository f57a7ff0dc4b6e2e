// Stored date-times as the profile decodes them: any text, read on a clock with any zone offset.
// A decoded moment the game accepts (inside the clock's range) compares with the current time and
// is written back as a text that decodes to the same moment.
#include <chrono>
#include <cmath>

#include "fuzz_check.h"
#include "profile/date_time.h"

using namespace sv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the zone offset: whole quarter hours from -14:00 to +14:00 (the zones in use).
  if (size == 0) return 0;
  const int64_t offset = (static_cast<int64_t>(data[0] % 113) - 56) * 900;
  const std::string text = fuzz::Text(data + 1, size - 1);
  using namespace std::chrono;
  const ManualClock clock(sys_days(year{2024} / 3 / 1) + hours(12), offset);

  const std::optional<DateTime> decoded = DecodeDateTime(text, clock);
  if (!decoded) return 0;
  FUZZ_CHECK(decoded->ticks >= 0 || decoded->kind == DateKind::Local);
  if (!WithinClockRange(*decoded)) return 0;

  const DateTime now = LocalNow(clock);
  const double seconds = SecondsBetween(*decoded, now, clock);
  FUZZ_CHECK(std::isfinite(seconds));

  const std::string written = EncodeDateTime(*decoded, clock);
  const std::optional<DateTime> again = DecodeDateTime(written, clock);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(SecondsBetween(*decoded, *again, clock) == 0);
  return 0;
}
