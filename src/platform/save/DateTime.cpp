/*
 * Converts date-times between ticks, Unix seconds, calendar fields and the packed saved form, and
 * reads the current time from a clock.
 */
#include "platform/save/DateTime.h"

#include <charconv>
#include <chrono>

#include "platform/Contract.h"
#include "platform/scene/Engine.h"

namespace sprint {

DateTime DateTime::FromUnixSeconds(double seconds) {
  // Fractions of a tick are cut off; 1.5 seconds lands 15,000,000 ticks after the epoch.
  return {kUnixEpochTicks + static_cast<int64_t>(seconds * TimeSpan::kTicksPerSecond),
          DateTimeKind::Utc};
}

double DateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromYmdHms(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  auto ymd =
      year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                     std::chrono::day{static_cast<unsigned>(day)}};
  // Whole days since 1970-01-01, so 1970-01-02 01:00:00 gives 86400 + 3600 = 90000 seconds.
  auto days = sys_days{ymd}.time_since_epoch().count();
  double secs = static_cast<double>(days) * 86400 + hour * 3600 + minute * 60 + second;
  return FromUnixSeconds(secs);
}

int64_t DateTime::ToBinary() const {
  // 5 ticks of kind Utc pack to 2^62 + 5. Kind Local sets the top bit, so its packed number is
  // negative.
  uint64_t packed =
      (static_cast<uint64_t>(ticks) & kTicksMask) | (static_cast<uint64_t>(kind) << 62);
  return static_cast<int64_t>(packed);
}

DateTime DateTime::FromBinary(int64_t packed) {
  // Unsigned, so the shift below brings in zeros rather than copies of the sign bit.
  uint64_t bits = static_cast<uint64_t>(packed);
  return {static_cast<int64_t>(bits & kTicksMask), static_cast<DateTimeKind>(bits >> 62)};
}

std::optional<DateTime> DateTime::ParseSavedText(const std::string& text) {
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
  // is refused.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  DateTime t = FromBinary(value);
  // 62 bits can hold more ticks than the year 9999 reaches.
  if (t.ticks > kMaxTicks) return std::nullopt;
  return t;
}

DateTime SystemClock::UtcNow() const {
  using namespace std::chrono;
  auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // One microsecond is ten ticks.
  return {DateTime::kUnixEpochTicks + us * 10, DateTimeKind::Utc};
}

DateTime DateTimeNow::UtcNow() {
  Engine* e = Engine::Current();
  SPOTLIGHT_EXPECT(e, "the time of day needs a running engine (its injectable clock)",
                   SystemClock().UtcNow());
  return e->clock().UtcNow();
}

}  // namespace sprint
