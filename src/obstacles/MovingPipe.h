#pragma once
// A pipe beside the course that slides back and forth along it and, every fireRate seconds,
// stops for a second and ejects a rolling dice across the lanes. The dice holders come from the
// scene's pool. The pipe's own clock stops while it fires, so its slide picks up where it
// paused. Because timeSinceLastFire starts at 1, the first shot comes fireRate - 1 s after start.
#include "platform/scene/Component.h"

namespace sprint {

class Pool;

class MovingPipe : public Behaviour {
 public:
  static constexpr const char* kDiceKind = "ProjectedDice";
  static constexpr float kSlideRate = 5;  // the slide's clock runs 5 times the pipe's own

  float startZ = 0;    // z when it first becomes active
  float range = 3;     // units of travel
  float fireRate = 4;  // seconds between shots
  float timeSinceLastFire = 1;
  bool reversed = false;  // travels towards -z
  Ref<Pool> pool;
  Transform* ownTransform = nullptr;
  bool canMove = true;
  float ownTime = 0;  // seconds of the pipe's own clock

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine Fire();
};

}  // namespace sprint
