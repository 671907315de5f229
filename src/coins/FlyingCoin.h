#pragma once
// One coin of a burst: it waits a moment, then flies in a straight line to the coin counter and
// switches itself off there, going back to the pool. The flight's progress grows by the frame
// time over timeToReachDestination and the placement follows progress over the same scale, so
// with the default 0.75 the coin arrives after 0.5625 s of flight.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class FlyingCoin : public Behaviour {
 public:
  Vector3 startingPosition;
  Vector3 destination;
  float timeToReachDestination = 0.75f;
  float currentT = 0;
  float waitingT = 0.1f;  // seconds before the flight starts
  float currentWaitingT = 0;

  // Starts a flight from where the coin stands now to position.
  void Init(Vector3 position);
  void Update() override;
};

}  // namespace sprint
