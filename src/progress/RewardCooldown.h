#pragma once
// The waits of the rewards that come back after a cooldown (the daily gift after 24 hours, the
// wheel after 4), timed from a saved UTC stamp of the last claim.
//
// A stamp that does not parse (a damaged store) says nothing about the last claim, so it counts
// as none: the reward is ready at once, and claiming it writes a good stamp. A stamp ahead of the
// clock comes from a clock that was moved: it counts as a claim made now, so the wait is never
// longer than one full wait from now (loading mends the store, so the wait does not start over at
// every start). A stamp more than a day ahead is also told in the log.
#include <string>

#include "platform/save/DateTime.h"
#include "progress/SavedKeys.h"

namespace sprint {

struct LastClaim {
  DateTime time;         // the zero date-time when nothing usable was saved (ready at once)
  bool damaged = false;  // the saved text does not parse
  bool ahead = false;    // ahead of the clock: replaced by now
};

struct RewardCooldown {
  static constexpr TimeSpan kFutureTolerance{TimeSpan::kTicksPerSecond * 86400};

  const SavedTimeStamp& stamp;
  TimeSpan wait;

  LastClaim ReadLastClaim(DateTime now) const;
  // Reads the stamp and mends the store: a damaged stamp is deleted, one ahead of the clock is
  // replaced by `now`.
  DateTime LoadLastClaim(DateTime now) const;
  bool IsReady(DateTime now) const { return !(now < ReadLastClaim(now).time + wait); }
};

namespace Cooldowns {
inline const RewardCooldown Daily{SavedKeys::LastRewardTime, TimeSpan::FromDays(1)};
inline const RewardCooldown Wheel{SavedKeys::LastSpinTime, TimeSpan::FromHours(4)};
}  // namespace Cooldowns

// A remaining wait as "hh:mm:ss"; hours run on past 24 ("25:00:00"), and a wait that is over
// reads "00:00:00".
std::string FormatCountdown(TimeSpan remaining);

}  // namespace sprint
