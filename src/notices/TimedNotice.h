#pragma once
// A line of text that shows for a few seconds when told to, then hides again: what the game
// says when a rewarded video was closed before its end. It sits switched off on its canvas until
// Show(); showing it again while it is up starts its seconds over. It counts unscaled time, so
// it also goes away while the game stands paused.
#include "platform/scene/Component.h"

namespace sprint {

class TimedNotice : public Behaviour {
 public:
  float seconds = 3;  // how long it stays up

  void Show();
  bool IsShown() const;

 private:
  Routine HideLater();
  RoutineHandle hide_{};
};

}  // namespace sprint
