#pragma once
// The racers' animator controller, shared by every racer model. Parameters the racers drive:
// "MoveSpeed" (float, also the run cycle's speed), "Stop" (float: 0 holds the frozen stop pose),
// "Grounded" (bool), "Jump" and "Land" (triggers). States: "Idle", "Run", "StopPose", "Jump",
// "Land", and "Win" and "Dance", which the finish plays by name.
#include "platform/animation/AnimatorController.h"

namespace sprint {

AnimatorControllerPtr RacerAnimatorController();

}  // namespace sprint
