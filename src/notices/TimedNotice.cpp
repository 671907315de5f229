/*
 * Each Show stops the earlier countdown before starting another, so an old one cannot hide a
 * notice just shown again.
 */
#include "notices/TimedNotice.h"

#include "platform/scene/GameObject.h"

namespace sprint {

void TimedNotice::Show() {
  gameObject().SetActive(true);
  StopRoutine(hide_);
  hide_ = StartRoutine(HideLater());
}

bool TimedNotice::IsShown() const {
  return gameObject().activeInHierarchy();
}

Routine TimedNotice::HideLater() {
  co_await SecondsRealtime(seconds);
  gameObject().SetActive(false);
}

}  // namespace sprint
