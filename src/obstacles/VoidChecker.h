#pragma once
// The zone under the course: a live racer that falls into it is knocked out and comes back at
// its last checkpoint (a racer still protected after a respawn is not knocked out again).
#include "platform/Component.h"

namespace sprint {

class VoidChecker : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sprint
