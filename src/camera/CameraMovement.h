#pragma once
// Spins its object around the world's vertical axis through the origin, 75 degrees a second of
// game time (a turntable for show).
#include "platform/scene/Component.h"

namespace sprint {

class CameraMovement : public Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 75;
  void Update() override;
};

}  // namespace sprint
