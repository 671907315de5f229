#pragma once
// Shows its object only to players of the A/B group "hiding": for everyone else the object is
// switched off when it first becomes active.
#include "platform/scene/Component.h"

namespace sprint {

class ConditionalHidingCohort : public Behaviour {
 public:
  void Start() override;
};

}  // namespace sprint
