#pragma once
// A glittering star that flies in a straight line to a point on screen and, on arrival, stops
// glittering and queues StarTouchedUIEvent with its index. Available to the scenes' effects.
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace sprint {

class ParticleSystem;

class StarGlitter : public Behaviour {
 public:
  Ref<ParticleSystem> particles;
  int starIndex = 0;
  Vector3 startingPosition;
  Vector3 destination;
  float timeToReachDestination = 0.75f;  // seconds
  float currentT = 0;                    // fraction of the flight done

  void OnEnable() override;
  void Init(Vector3 position, int index);
  void Update() override;
};

}  // namespace sprint
