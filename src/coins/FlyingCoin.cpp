/*
 * Holds a coin still for a short wait, then moves it along a line and switches it off. Init resets
 * both clocks, so a reused coin needs it before each flight.
 */
#include "coins/FlyingCoin.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace sprint {

void FlyingCoin::Init(Vector3 position) {
  startingPosition = transform().position();
  destination = position;
  currentT = 0;
  currentWaitingT = 0;
}

void FlyingCoin::Update() {
  if (currentWaitingT < waitingT) {
    currentWaitingT += Time::deltaTime();
    return;
  }
  currentT += Time::deltaTime() / timeToReachDestination;
  // After 0.28125 s of flight at the default 0.75, currentT is 0.375 and t is 0.5: half way.
  float t = std::clamp(currentT / timeToReachDestination, 0.f, 1.f);
  transform().SetPosition(Vector3::Lerp(startingPosition, destination, t));
  if (currentT > timeToReachDestination) gameObject().SetActive(false);
}

}  // namespace sprint
