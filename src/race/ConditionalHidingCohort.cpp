/*
 * Switches its object off at start unless the publisher's player cohort is "hiding".
 */
#include "race/ConditionalHidingCohort.h"

#include "platform/scene/GameObject.h"
#include "platform/services/PublisherSdk.h"

namespace sprint {

void ConditionalHidingCohort::Start() {
  if (Publisher::Get().playerCohort() != "hiding") gameObject().SetActive(false);
}

}  // namespace sprint
