#pragma once
// UTC date-times and spans in 100-nanosecond ticks since 0001-01-01 00:00:00, with the 64-bit
// packed form used in saved time stamps: ticks in the low 62 bits, kind 01 (UTC) in the top two,
// so a stored UTC value equals ticks + 2^62. The clock is injectable for tests.
#include <cstdint>
#include <optional>
#include <string>

namespace sprint {

struct TimeSpan {
  int64_t ticks = 0;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
  static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400); }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }
  int Hours() const { return static_cast<int>((ticks / (kTicksPerSecond * 3600)) % 24); }
  int Minutes() const { return static_cast<int>((ticks / (kTicksPerSecond * 60)) % 60); }
  int Seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
  TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Utc;

  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999
  static constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
  // Ticks at 1970-01-01 00:00:00.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromYmdHms(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0);
  double ToUnixSeconds() const;

  // The packed 64-bit form: ticks | kind << 62.
  int64_t ToBinary() const;
  static DateTime FromBinary(int64_t packed);
  // Decimal text of the packed form, as saved; and back (nothing for text that is not a number).
  std::string ToSavedText() const { return std::to_string(ToBinary()); }
  static std::optional<DateTime> ParseSavedText(const std::string& text);

  DateTime operator+(TimeSpan s) const { return {ticks + s.ticks, kind}; }
  TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
  bool operator<(const DateTime& o) const { return ticks < o.ticks; }
  bool operator==(const DateTime& o) const { return ticks == o.ticks; }
};

// Source of "now" (UTC).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime UtcNow() const = 0;
};

class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override;
};

// A clock that stands still until told to move.
class FakeClock : public Clock {
 public:
  explicit FakeClock(DateTime now) : now_(now) {}
  DateTime UtcNow() const override { return now_; }
  void Set(DateTime now) { now_ = now; }
  void Advance(TimeSpan span) { now_ = now_ + span; }

 private:
  DateTime now_;
};

// Static front door: the current engine's clock.
class DateTimeNow {
 public:
  static DateTime UtcNow();
};

}  // namespace sprint
