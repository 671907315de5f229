#pragma once
// The zone under the course: a live racer that falls into it is knocked out and comes back at
// its last checkpoint (a racer still protected after a respawn is not knocked out then, but is
// when its protection ends while it is still inside).
#include "platform/scene/Component.h"
#include "racers/ContactDanger.h"

namespace sprint {

class VoidChecker : public Behaviour, public ContactDanger {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnStillInside(Collider& racerCollider) override { OnTriggerEnter(racerCollider); }
};

}  // namespace sprint
