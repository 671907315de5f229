/*
 * Turns position and rotation by the same step, so the object keeps its angle to the axis it
 * circles.
 */
#include "camera/CameraMovement.h"

#include "platform/Time.h"
#include "platform/scene/Transform.h"

namespace sprint {

void CameraMovement::Update() {
  // A frame of 0.02 seconds turns it 1.5 degrees.
  Quaternion turn = Quaternion::AngleAxis(kDegreesPerSecond * Time::deltaTime(), Vector3::up());
  Transform& t = transform();
  t.SetPositionAndRotation(turn * t.position(), turn * t.rotation());
}

}  // namespace sprint
