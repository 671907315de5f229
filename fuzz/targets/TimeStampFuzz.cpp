// Saved time stamps (the daily gift's and the wheel's): any text either decodes to a date-time
// that encodes back to the same value, or is refused; the waits computed from it never overflow.
#include <string>

#include "FuzzTargets.h"
#include "platform/save/DateTime.h"
#include "progress/SavedKeys.h"

namespace sprint::fuzz {

int FuzzTimeStamp(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<DateTime> decoded = DecodeTimeStamp(text);
  if (!decoded) return 0;
  Expect(decoded->ticks >= 0 && decoded->ticks <= DateTime::kMaxTicks, "ticks within the calendar");
  std::optional<DateTime> again = DecodeTimeStamp(EncodeTimeStamp(*decoded));
  Expect(again && again->ticks == decoded->ticks, "encoding and decoding agree");
  // What the gift and wheel panels compute from a claim or spin time.
  const DateTime now = DateTime::FromYmdHms(2026, 12, 24, 12, 0, 0);
  const TimeSpan waited = now - *decoded;
  const TimeSpan left = (*decoded + TimeSpan::FromHours(24)) - now;
  Expect(waited.TotalHours() + left.TotalHours() > 23.99, "waited and left add up to the wait");
  (void)left.Hours(), (void)left.Minutes(), (void)left.Seconds();
  (void)decoded->ToUnixSeconds();
  return 0;
}

}  // namespace sprint::fuzz
