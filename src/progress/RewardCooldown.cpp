/*
 * Judges a saved claim against the caller's clock. ReadLastClaim only reads, so IsReady can poll
 * it freely, while LoadLastClaim also repairs the store and flushes it.
 */
#include "progress/RewardCooldown.h"

#include <cstdio>

#include "platform/Log.h"

namespace sprint {

LastClaim RewardCooldown::ReadLastClaim(DateTime now) const {
  if (!stamp.Has()) return {};
  std::optional<DateTime> saved = stamp.Get();
  // The zero time puts the end of the wait far in the past, which makes the reward ready.
  if (!saved) return {DateTime{}, true, false};
  if (now < *saved) return {now, false, true};
  return {*saved, false, false};
}

DateTime RewardCooldown::LoadLastClaim(DateTime now) const {
  LastClaim last = ReadLastClaim(now);
  if (last.damaged) {
    Log::Warning("\"" + stamp.key + "\" is not a time stamp: the reward is ready");
    stamp.Delete();
    SavedKeys::Save();
  } else if (last.ahead) {
    // Read again because last.time already holds now, not the saved stamp.
    if (std::optional<DateTime> saved = stamp.Get(); saved && now + kFutureTolerance < *saved)
      Log::Warning("\"" + stamp.key + "\" lies more than a day ahead: the wait starts over now");
    stamp.Set(now);
    SavedKeys::Save();
  }
  return last.time;
}

std::string FormatCountdown(TimeSpan remaining) {
  // Part seconds are cut off and negative waits become zero; 90,061 seconds read "25:01:01".
  int64_t seconds = remaining.ticks > 0 ? remaining.ticks / TimeSpan::kTicksPerSecond : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

}  // namespace sprint
